#pragma once

#include <string>
#include <vector>

#include "html/viewer/core/viewer_types.h"

namespace tarnivel {

// The visited files of a viewer, newest first, as parallel lists. It never holds more than
// MaxCount entries; 0 means no history at all.
class ViewerHistory {
public:
    const std::vector<std::string>& Files() const { return files_; }
    const std::vector<std::string>& Titles() const { return titles_; }
    // The encoding of each title's page.
    const std::vector<PageEncoding>& TitleEncodings() const { return titleEncodings_; }
    const std::vector<PositionObj>& Positions() const { return positions_; }
    int Count() const { return static_cast<int>(files_.size()); }
    int Position() const { return position_; }
    int MaxCount() const { return maxCount_; }

    // Records that `current` replaced `previous`. Returns true when the lists changed.
    bool Record(const HistoryState& previous, const HistoryState& current);
    // Returns true when entries were dropped. A smaller count empties the history.
    bool SetMaxCount(int count);
    // Overwrites entry `index` (which must exist).
    void Store(int index, const HistoryState& state);
    HistoryState At(int index) const;
    void SetPosition(int index) { position_ = index; }

private:
    void EraseNewerThan(int index);
    void Insert(int index, const HistoryState& state);
    void Erase(int index);

    std::vector<std::string> files_;
    std::vector<std::string> titles_;
    std::vector<PageEncoding> titleEncodings_;
    std::vector<PositionObj> positions_;
    int position_ = 0;
    int maxCount_ = 0;
};

}  // namespace tarnivel
