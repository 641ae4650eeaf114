/*
 * Builds and queries a text section. The reader appends bytes, font runs and marker bytes for
 * images and controls; layout records lines whose shapes are kept once per change; searches and
 * position lookups read the bytes. Fonts come from the document's FontPool when one is given, so
 * runs share metrics with equal fonts elsewhere, and the marker font is re-pooled whenever the
 * runs are. Images and controls live in lists made on first use, kept sorted by TextIndex as they
 * are appended, which the lookups at the end binary-search.
 */
#include "html/document/text/text_section.h"

#include <algorithm>
#include <optional>

#include "html/document/model/section_list.h"

namespace tarnivel {

namespace {

// `font` with the style flags in force; a copy, in `widened`, only when they add to its style.
// Sections and runs start often, nearly always in a font that already has its flags.
const TMyFont& Styled(const TMyFont& font, FontStyles styleFlags, std::optional<TMyFont>& widened) {
    // No copy is made when the flags add no style bit; a bold flag on a font that is already bold
    // returns that font as it is.
    if ((font.style | styleFlags) == font.style) return font;
    widened = font;
    widened->style |= styleFlags;
    return *widened;
}

}  // namespace

TSection::TSection(int level, int justify, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags,
                   FontPool* pool)
    : NestLevel(level), IndentPx(IndentManager::LevelIndent * level), TextAlign(static_cast<std::uint8_t>(justify)) {
    StartFirstRun(link, font, styleFlags, pool);
}

void TSection::Restart(int justify, const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags,
                       FontPool* pool) {
    // Takes the section out of its document until it is added again.
    OwnerDocument = nullptr;
    TextAlign = static_cast<std::uint8_t>(justify);
    FontRuns.Runs.clear();
    StartFirstRun(link, font, styleFlags, pool);
}

void TSection::StartFirstRun(const TUrlTarget* link, const TMyFont& font, FontStyles styleFlags, FontPool* pool) {
    std::optional<TMyFont> widened;
    const TMyFont& styled = Styled(font, styleFlags, widened);
    // With a pool, the first run shares the document's font at once; without one, it gets a font
    // of its own until InternFonts or CopySectionInto pools it.
    if (pool)
        FontRuns.Runs.emplace_back(0, pool->Intern(styled));
    else
        FontRuns.Runs.emplace_back(0, styled);
    if (link) FontRuns.back().SetRunLink(*link);
    // The marker keeps the first run's starting font, even if StartFontRun later replaces that
    // run's font at position 0.
    markerFont_ = FontRuns.back().Shared();
}

TSection::~TSection() = default;

void TSection::InternFonts(FontPool& pool) {
    FontRuns.InternInto(pool);
    // Checked on its own, because the marker font may differ from every run's font.
    if (markerFont_->Pool != &pool) markerFont_ = pool.Intern(MarkerFont());
}

void TSection::AppendBytes(std::string_view bytes) {
    TextBytes.append(bytes);
    // PosCount follows the size of TextBytes, so every byte added, markers included, is one
    // position.
    PosCount = static_cast<int>(TextBytes.size());
}

void TSection::AppendText(std::string_view text) {
    if (text.empty()) return;
    // Text is never cut at a size limit: every byte given reaches the output.
    if (text.front() == ' ') {
        // A leading space is dropped when the text is empty or already ends in a space, which
        // collapses spaces across appends.
        bool dropSpace = TextBytes.empty() || TextBytes.back() == ' ';
        // A line that starts with floating images starts its text without a space.
        if (!dropSpace && PosCount <= static_cast<int>(InlineImages().size())) {
            dropSpace = true;
            for (int i = 0; i < PosCount && dropSpace; ++i) {
                const InlineImage& image = *InlineImages()[static_cast<size_t>(i)];
                // Byte i must be the marker of image i, placed there and floating; after two
                // floating images, appending " x" adds only "x".
                dropSpace = TextBytes[static_cast<size_t>(i)] == ImageMarker && image.TextIndex == i &&
                            image.IsFloating();
            }
        }
        if (dropSpace) text.remove_prefix(1);
    }
    AppendBytes(text);
}

void TSection::StartFontRun(const TSectionList& document, const TMyFont& font, FontStyles styleFlags,
                            TScriptShift shift) {
    std::optional<TMyFont> widened;
    const TMyFont* styled = &Styled(font, styleFlags, widened);
    // Sub- and superscripts shrink to three quarters of the relative size, so RelSize 12 becomes
    // 9, and the points are recomputed from the document's BaseSize.
    if (shift == ScriptSubscript || shift == ScriptSuperscript) {
        if (!widened) widened = font;
        widened->SetRelSize(document, mulDiv(widened->RelSize, 3, 4));
        styled = &*widened;
    }
    SharedFontRef shared = document.Fonts.Intern(*styled);
    // A run starting where the last one starts replaces that run's font instead of leaving a run
    // of no bytes. Because PosCount only grows, RunStart stays strictly increasing for the binary
    // searches.
    if (FontRuns.empty() || FontRuns.back().RunStart != PosCount) {
        FontRuns.Runs.emplace_back(PosCount, std::move(shared));
        // A new run carries on the previous run's link; StartLinkRun then sets or clears it.
        if (FontRuns.size() > 1) FontRuns.back().ContinueLinkOf(FontRuns[FontRuns.size() - 2]);
    } else {
        FontRuns.back().SetFont(std::move(shared));
    }
    // Set in both branches, so a replaced run takes the latest shift.
    FontRuns.back().ScriptShift = shift;
}

void TSection::StartLinkRun(bool isHref, const TSectionList& document, const TMyFont& font, const TUrlTarget& link,
                            FontStyles styleFlags, TScriptShift shift) {
    StartFontRun(document, font, styleFlags, shift);
    if (isHref)
        FontRuns.back().SetRunLink(link);
    else
        FontRuns.back().ClearRunLink();
}

InlineImage* TSection::InsertImage(std::unique_ptr<InlineImage> image) {
    if (!image) return nullptr;
    // The image's TextIndex is the position of its marker byte; appending in order keeps the list
    // sorted for ImageAtIndex.
    image->TextIndex = PosCount;
    InlineImage* placed = Objects().Images.emplace_back(std::move(image)).get();
    AppendBytes(std::string_view(&ImageMarker, 1));
    return placed;
}

void TSection::InsertControl(InlineControl& control) {
    control.TextIndex = PosCount;
    // Only a pointer is kept; the control belongs to its form.
    Objects().Controls.push_back(&control);
    AppendBytes(std::string_view(&ControlMarker, 1));
}

int TSection::PadEmpty() {
    // Only an empty section is padded; text of any length is left as it is.
    if (PosCount == 0) AppendBytes(" ");
    return TextAlign;
}

void TSection::CopySectionInto(TSection& copy, TSectionList& target) const {
    CopyBaseInto(copy);
    copy.TextBytes = TextBytes;
    copy.PosCount = PosCount;
    // The copied runs hold the same SharedFonts as this section's runs until InternInto swaps in
    // the target pool's fonts.
    copy.FontRuns = FontRuns;
    // The copy takes the fonts of its own document, measured afresh on the canvas it is laid
    // out on (a printer's, say).
    copy.FontRuns.InternInto(target.Fonts);
    // The copy's object lists start empty before the images are cloned into it.
    copy.objects_.reset();
    for (const auto& image : InlineImages()) {
        auto imageCopy = image->CloneFor(target);
        // An image whose clone is null is skipped, and ImageAtIndex then finds none at its marker.
        if (!imageCopy) continue;
        imageCopy->TextIndex = image->TextIndex;
        copy.Objects().Images.push_back(std::move(imageCopy));
    }
    // Controls are copied as pointers, so both sections refer to the same controls.
    if (!InlineControls().empty()) copy.Objects().Controls = InlineControls();
    copy.NestLevel = NestLevel;
    copy.IndentPx = IndentPx;
    copy.ItemNumber = ItemNumber;
    // The marker font is taken from the target's pool, like the runs.
    copy.markerFont_ = target.Fonts.Intern(MarkerFont());
    copy.ItemKind = ItemKind;
    copy.TextAlign = TextAlign;
    copy.ClearMode = ClearMode;
}

std::unique_ptr<TSectionBase> TSection::CloneInto(TSectionList& target) const {
    auto copy = std::make_unique<TSection>(NestLevel, TextAlign, nullptr, MarkerFont());
    CopySectionInto(*copy, target);
    return copy;
}

void TSection::ApplyDefaultFonts() {
    // A section that is not in a document has no defaults to take and stays unchanged.
    if (!OwnerDocument) return;
    FontRuns.ApplyDefaultFonts(*OwnerDocument);
    TMyFont marker = MarkerFont();
    // The marker always takes the text colour, even when the first run is a link.
    marker.TakeDefaults(*OwnerDocument, OwnerDocument->DefaultTextColor);
    markerFont_ = OwnerDocument->Fonts.Intern(marker);
}

namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int TSection::SearchFrom(int from, std::string_view pattern, bool matchCase) {
    if (pattern.empty() || PosCount == 0) return -1;
    // from is a document-wide position; subtracting FirstPos gives a byte index, clamped at 0 for
    // positions before the section and computed in long long so the subtraction cannot overflow.
    const long long start = std::max(0LL, static_cast<long long>(from) - FirstPos);
    if (start >= PosCount) return -1;
    const std::string_view text(TextBytes);
    if (matchCase) {
        const size_t found = text.find(pattern, static_cast<size_t>(start));
        return found == std::string_view::npos ? -1 : FirstPos + static_cast<int>(found);
    }
    // A case-insensitive search compares at most 255 pattern bytes, so a longer pattern matches on
    // its first 255.
    const size_t n = std::min<size_t>(pattern.size(), 255);
    const char lower = lowerAscii(pattern[0]);
    const char upper = upperAscii(pattern[0]);
    for (size_t i = static_cast<size_t>(start); i + n <= text.size(); ++i) {
        // Checks the first byte against both of its cases before comparing the rest.
        if (text[i] != lower && text[i] != upper) continue;
        // Only ASCII letters fold; every other byte must match exactly.
        size_t j = 1;
        while (j < n && upperAscii(text[i + j]) == upperAscii(pattern[j])) ++j;
        if (j == n) return FirstPos + static_cast<int>(i);
    }
    return -1;
}

bool TSection::CharAtPosition(int position, char& ch, TSectionBase*& section) {
    // position is document-wide; a position outside this section's bytes leaves ch and section
    // untouched.
    if (position < FirstPos || position >= FirstPos + PosCount) return false;
    ch = TextBytes[static_cast<size_t>(position - FirstPos)];
    section = this;
    return true;
}

int TSection::LineOfIndex(int index) const {
    // Lines are in text order; lines of no bytes (clearance) hold nothing.
    auto it = std::upper_bound(LineList.begin(), LineList.end(), index,
                               [](int i, const LineRec& line) { return i < line.FirstChar; });
    // Walks back from the last line starting at or before index, passing lines of no bytes; the
    // first line with bytes that does not hold index ends the search. With lines {0,5},{5,4},{9,0}
    // and index 9, {9,0} is passed and {5,4} ends the search with -1.
    while (it != LineList.begin()) {
        --it;
        if (index < it->FirstChar + it->LineLen) return static_cast<int>(it - LineList.begin());
        if (it->LineLen > 0) break;
    }
    return -1;
}

const LineShape& TSection::ShapeOfLine(size_t k) const {
    // With no spans, every line takes soleShape_.
    if (lineShapes_.empty()) return soleShape_;
    // Spans are few where there are several.
    auto it = std::upper_bound(lineShapes_.begin(), lineShapes_.end(), k,
                               [](size_t i, const ShapeSpan& span) { return i < static_cast<size_t>(span.FromLine); });
    // Takes the last span whose FromLine is at or below k; std::prev needs such a span to exist.
    return std::prev(it)->Shape;
}

// paintedX_ stays empty until a paint follows the layout, so every line reads 0 until then.
int TSection::PaintedX(size_t k) const { return paintedX_ ? *paintedX_ + LineList[k].LineIndent : 0; }

void TSection::AddLine(const LineRec& line, const LineShape& shape) {
    if (lineShapes_.empty() || !(lineShapes_.back().Shape == shape))
        lineShapes_.push_back({static_cast<int>(LineList.size()), shape});
    LineList.push_back(line);
}

const TSection::InlineObjects TSection::NoObjects;

TSection::InlineObjects& TSection::Objects() {
    // Made on first use; reads without objects go through NoObjects instead.
    if (!objects_) objects_ = std::make_unique<InlineObjects>();
    return *objects_;
}

InlineImage* TSection::ImageAtIndex(int index) const {
    const auto& images = InlineImages();
    // InsertImage appends in text order, so lower_bound finds the image at index, if there is one.
    auto it = std::lower_bound(images.begin(), images.end(), index,
                               [](const std::unique_ptr<InlineImage>& im, int i) { return im->TextIndex < i; });
    return (it != images.end() && (*it)->TextIndex == index) ? it->get() : nullptr;
}

InlineControl* TSection::ControlAtIndex(int index) const {
    const auto& controls = InlineControls();
    // Controls are sorted by TextIndex as InsertControl appends them, which this lower_bound
    // relies on.
    auto it = std::lower_bound(controls.begin(), controls.end(), index,
                               [](const InlineControl* c, int i) { return c->TextIndex < i; });
    return (it != controls.end() && (*it)->TextIndex == index) ? *it : nullptr;
}

}  // namespace tarnivel
