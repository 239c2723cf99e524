// One frame of the login screen's drawing, headless: an unchanged frame (the drawer
// only computes the signature and draws nothing) against one drawn anew (every
// widget drawn, every text found in the measured-text cache).
#include <benchmark/benchmark.h>

#include <vector>

#include "client/lobby/in_come_screen.h"
#include "ui/frame_drawer.h"
#include "ui/sdl_renderer.h"
#include "ui/sdl_video.h"
#include "ui/ui_canvas.h"

namespace {

struct LoginScreen {
    LoginScreen() : video({true, 1280, 720, "bench"}), renderer(video.renderer()) {
        widgets = lobby::BuildInComeScreen(canvas.root());
        widgets.mainBox->setVisible(true);
        widgets.phoneNumber->setText("09123456789");
        widgets.timer->setText("01:15");
    }
    ui::SdlVideo video;
    ui::SdlRenderer renderer;
    ui::UiCanvas canvas{{1280, 720}};
    lobby::InComeWidgets widgets;
};

void BM_IdleFrame(benchmark::State& state) {
    LoginScreen screen;
    ui::FrameDrawer drawer(screen.renderer);
    const std::vector<ui::UiCanvas*> screens{&screen.canvas};
    drawer.drawIfChanged(screens);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawer.drawIfChanged(screens));
}
BENCHMARK(BM_IdleFrame);

void BM_RedrawnFrame(benchmark::State& state) {
    LoginScreen screen;
    ui::FrameDrawer drawer(screen.renderer);
    const std::vector<ui::UiCanvas*> screens{&screen.canvas};
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawer.drawIfChanged(screens, true));
        screen.renderer.present();
    }
}
BENCHMARK(BM_RedrawnFrame);

}  // namespace
