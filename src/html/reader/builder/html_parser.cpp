#include "html/reader/builder/html_parser.h"

#include "html/document/model/section_list.h"

namespace tarnivel {
namespace {

TMyFont BaseFontOf(const TSectionList& document) {
    TMyFont font;
    font.TakeDefaults(document, document.DefaultTextColor);
    font.SetRelSize(document, 12);
    return font;
}

}  // namespace

THtmlParser::THtmlParser(TSectionList& document, TAnchorNames& names, std::unique_ptr<TInputSource> source,
                         TParseExtras* extras)
    : scanner_(std::move(source)),
      document_(document),
      anchorNames_(names),
      extras_(extras),
      currentCell_(&document),
      fonts_(BaseFontOf(document)) {
    scanner_.PreMode = false;
    scanner_.ScriptMode = false;
    scanner_.SetReferenceEncoder(extras ? extras->References : nullptr);
    currentSection_ = std::make_unique<TSection>(0, AlignTextLeft, nullptr, fonts_.Base());
}

template <typename Body>
void THtmlParser::Run(Body body) {
    try {
        scanner_.NextChar();
        body();
    } catch (...) {
        FinishParse();
        throw;
    }
    FinishParse();
}

// The section being filled joins the flow it was meant for, and what the page said about
// itself is handed out.
void THtmlParser::FinishParse() {
    if (currentSection_) currentCell_->Add(std::move(currentSection_));
    if (extras_) {
        extras_->PageTitle = title_;
        extras_->BaseLocation = baseLocation_;
        extras_->BaseFrameTarget = baseTarget_;
        extras_->KeptReferences = scanner_.KeptAReference();
    }
}

void THtmlParser::RunHtml() {
    Run([this] {
        scanner_.NextSymbol();
        ParseBody(TSymbolSet{});
    });
}

void THtmlParser::RunText() {
    Run([this] { ParseTextMode(); });
}

namespace {

// A plain text section that holds nothing lays out as nothing: it sets its indent level, with
// no clearance, no line and no width.
bool HoldsNothing(const TSection& section) {
    return section.TextBytes.empty() && section.ItemKind == PlainSection && section.ClearMode == ClearNone &&
           !section.IsPreformatted() && section.InlineImages().empty() && section.InlineControls().empty();
}

}  // namespace

// Pages close a section at every block tag, so that half the sections of a long manual would
// hold nothing. Before a text section at the same level such a section changes nothing: the
// flow's last section, when it is one, is taken back and started afresh as the new section. Its
// anchors stand where they stood, at the new section's top.
void THtmlParser::StartTextSection(int level, TTextAlign align) {
    std::unique_ptr<TSection> section = currentSection_ ? nullptr : TakeBackSectionHoldingNothing(level);
    if (section)
        section->Restart(align, &linkTarget_, fonts_.Top(), styleFlags_, &document_.Fonts);
    else
        section = std::make_unique<TSection>(level, align, &linkTarget_, fonts_.Top(), styleFlags_, &document_.Fonts);
    currentSection_ = std::move(section);
    scriptShift_ = ScriptNormal;
}

std::unique_ptr<TSection> THtmlParser::TakeBackSectionHoldingNothing(int level) {
    auto& sections = currentCell_->Sections;
    // A flow's only section stays: whether the document holds anything yet decides what BODY
    // and BASEFONT do.
    TSection* const last = sections.size() < 2 ? nullptr : sections.back()->AsText();
    if (!last || last->NestLevel != level || !HoldsNothing(*last)) return nullptr;
    // A control placed in it, even one that shows nothing, keeps it.
    if (!placedControls_.empty() && placedControls_.back().Section == last) return nullptr;
    std::unique_ptr<TSection> taken(last);
    sections.back().release();
    sections.pop_back();
    return taken;
}

void THtmlParser::EnsureSection(int level) {
    if (!currentSection_) StartTextSection(level, paragraphAlign_);
}

void THtmlParser::CloseSection() {
    if (currentSection_) currentCell_->Add(std::move(currentSection_));
}

void THtmlParser::BreakLine() {
    if (currentSection_ && !currentSection_->TextBytes.empty()) CloseSection();
}

void THtmlParser::AddToCell(std::unique_ptr<TSectionBase> section) { currentCell_->Add(std::move(section)); }

void THtmlParser::ApplyTopFont() {
    if (currentSection_) currentSection_->StartFontRun(document_, fonts_.Top(), styleFlags_, scriptShift_);
}

}  // namespace tarnivel
