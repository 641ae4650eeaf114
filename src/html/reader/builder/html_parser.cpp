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

void THtmlParser::StartTextSection(int level, TTextAlign align) {
    currentSection_ = std::make_unique<TSection>(level, align, &linkTarget_, fonts_.Top(), styleFlags_, &document_.Fonts);
    scriptShift_ = ScriptNormal;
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
