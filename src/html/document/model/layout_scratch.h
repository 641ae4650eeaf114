#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "html/document/text/text_section.h"

namespace tarnivel {

// Room one layout of a document reuses from paragraph to paragraph: a page has thousands of
// paragraphs, and growing each one's lists a line at a time was layout's largest source of
// allocations. The document's layout makes one and passes it down to every flow and paragraph,
// so layouts running side by side never share it.
class LayoutScratch {
public:
    LayoutScratch() = default;
    LayoutScratch(const LayoutScratch&) = delete;
    LayoutScratch& operator=(const LayoutScratch&) = delete;

    // Buffers lent to one paragraph's layout until the lease ends. A paragraph laid out while
    // another one is gets the next level's.
    class Lease {
    public:
        explicit Lease(LayoutScratch& scratch) : scratch_(scratch), buffers_(scratch.take()) {}
        ~Lease() { --scratch_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        TSection::LineBuffers& buffers() { return buffers_; }

    private:
        LayoutScratch& scratch_;
        TSection::LineBuffers& buffers_;
    };

private:
    // The buffers of the next level down, made the first time a layout reaches it.
    TSection::LineBuffers& take() {
        if (depth_ == levels_.size()) levels_.push_back(std::make_unique<TSection::LineBuffers>());
        return *levels_[depth_++];
    }

    std::vector<std::unique_ptr<TSection::LineBuffers>> levels_;
    std::size_t depth_ = 0;
};

}  // namespace tarnivel
