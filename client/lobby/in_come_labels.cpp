/*
 * Turns the login scene's countdown, store and version into display text, keeping no state between
 * calls.
 */
#include "client/lobby/in_come_labels.h"

namespace lobby {

namespace {

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    // Pads but does not cut: from 100 minutes on the text grows, so 6000 seconds read "100:00".
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace

std::string SmsCountdownText(int secondsLeft) {
    return twoDigits(secondsLeft / 60) + ":" + twoDigits(secondsLeft % 60);
}

std::string StoreLabel(client::MyAppStore store) {
    switch (store) {
        case client::MyAppStore::cafebazaar:
            return "CafeBazaar";
        case client::MyAppStore::myket:
            return "Myket";
        default:
            return "";
    }
}

std::string VersionLabel(client::MyAppStore store, const std::string& applicationVersion) {
    return StoreLabel(store) + " (" + applicationVersion + ")";
}

}  // namespace lobby
