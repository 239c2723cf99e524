// What the lobby's paged lists share: the loading mark that shows for a second after
// each page, and the rule that asks for the next page.
//
// A list asks for more when it has drawn a last row, that row has risen to the
// scene's marker (`needMore`), the loading mark is not showing and paging is still
// allowed. Rows are placed by the list without drawing, so this runs headless.
#pragma once

#include "ui/scroll_list.h"
#include "ui/text.h"

namespace lobby {

/// `loadingData`: a mark that shows for a while and then hides itself.
class LoadingData final : public ui::Text {
  public:
    explicit LoadingData(std::string name = "loadingData");
    /// Shows the mark for `seconds` (1 by default) from now.
    void ActiveLoadingData(double seconds = 1);
    bool showing() const { return visible(); }
    void update(double dt) override;

  private:
    double left_ = 0;
};

struct PagedListState {
    /// Cleared for good by a page without rows (until the scene resets the list).
    bool _allowGetMoreData = true;
    /// A row has been drawn by a page that may be followed by another.
    bool hasLastCreatedObject = false;

    bool WantsMore(const ui::ScrollList& list, const ui::Widget& needMore,
                   const LoadingData& loading) const {
        return hasLastCreatedObject && _allowGetMoreData && !loading.showing() &&
               list.lastRowReached(needMore);
    }
};

}  // namespace lobby
