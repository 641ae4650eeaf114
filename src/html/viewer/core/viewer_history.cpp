/*
 * Keeps a newest-first list of visited pages in four parallel vectors that change together, so
 * index i of each describes one entry. Record is the only caller of Insert and Erase and the only
 * way entries are added. position_ marks the entry being shown; the viewer moves it through At,
 * Store and SetPosition.
 */
#include "html/viewer/core/viewer_history.h"

namespace tarnivel {

bool ViewerHistory::Record(const HistoryState& previous, const HistoryState& current) {
    // With no history allowed (a maximum of 0), or nothing loaded, there is nothing to record.
    if (maxCount_ < 1 || current.File.empty()) return false;
    if (previous.File == current.File && previous.FileType == current.FileType && previous.Position == current.Position)
        return false;
    // The entry being left first gets its latest title and scroll place, then the entries newer
    // than it are dropped. With C,B,A showing B (position 1), recording D gives D,B,A. Store needs
    // an existing entry, hence the empty check.
    if (!files_.empty() && !previous.File.empty()) {
        Store(position_, previous);
        EraseNewerThan(position_);
    }
    position_ = 0;
    Insert(0, current);
    // Each call adds one entry and a smaller maximum clears everything, so at most one entry is
    // ever over the limit here.
    if (Count() > maxCount_) Erase(maxCount_);
    return true;
}

bool ViewerHistory::SetMaxCount(int count) {
    if (count < 0 || count == maxCount_) return false;
    bool dropped = false;
    if (count < maxCount_) {
        dropped = !files_.empty();
        files_.clear();
        titles_.clear();
        titleEncodings_.clear();
        positions_.clear();
        position_ = 0;
    }
    maxCount_ = count;
    return dropped;
}

void ViewerHistory::Store(int index, const HistoryState& state) {
    const auto i = static_cast<std::size_t>(index);
    files_[i] = state.File;
    titles_[i] = state.Title;
    titleEncodings_[i] = state.TitleEncoding;
    positions_[i] = {state.Position, state.FileType};
}

HistoryState ViewerHistory::At(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return {files_[i], titles_[i], positions_[i].FileType, positions_[i].Pos, titleEncodings_[i]};
}

void ViewerHistory::EraseNewerThan(int index) {
    files_.erase(files_.begin(), files_.begin() + index);
    titles_.erase(titles_.begin(), titles_.begin() + index);
    titleEncodings_.erase(titleEncodings_.begin(), titleEncodings_.begin() + index);
    positions_.erase(positions_.begin(), positions_.begin() + index);
}

void ViewerHistory::Insert(int index, const HistoryState& state) {
    files_.insert(files_.begin() + index, state.File);
    titles_.insert(titles_.begin() + index, state.Title);
    titleEncodings_.insert(titleEncodings_.begin() + index, state.TitleEncoding);
    positions_.insert(positions_.begin() + index, PositionObj{state.Position, state.FileType});
}

void ViewerHistory::Erase(int index) {
    files_.erase(files_.begin() + index);
    titles_.erase(titles_.begin() + index);
    titleEncodings_.erase(titleEncodings_.begin() + index);
    positions_.erase(positions_.begin() + index);
}

}  // namespace tarnivel
