/*
 * Sets up a document for form tests, on headless controls and a fake host that records
 * submissions. The headless host is set as the document host's surface before the document takes
 * that host. Tests create a form with form, add controls with add or input, which cast the result
 * to the type asked for, reach a control's headless window through window, and read the lines of a
 * single submission through submitted.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/document/forms/form_html_form.h"
#include "html/document/forms/form_input_controls.h"
#include "html/document/forms/form_list_controls.h"
#include "html/document/forms/form_text_area.h"
#include "html/document/model/section_list.h"
#include "platform/headless_controls.h"
#include "support/fake_document_host.h"
#include "support/fixed_metrics_canvas.h"

namespace tarnivel::testing {

// A document on headless controls whose submissions are recorded.
class FormTest : public ::testing::Test {
protected:
    FormTest() {
        documentHost.surface = &host;
        document.SetHost(&documentHost);
    }

    ThtmlForm& form(const FormAttributes& attributes = {}) { return ThtmlForm::Create(document, &attributes); }

    template <class Control = TFormControlObj>
    Control& add(ThtmlForm& owner, FormElement element, const ControlAttributes& attributes) {
        // A dynamic_cast on a reference throws std::bad_cast when the created control is not of
        // the requested type, which fails the test.
        return dynamic_cast<Control&>(owner.CreateControl(element, attributes));
    }
    template <class Control = TFormControlObj>
    Control& input(ThtmlForm& owner, const ControlAttributes& attributes) {
        return add<Control>(owner, FormElement::Input, attributes);
    }

    static HeadlessControl& window(const TFormControlObj& control) {
        // Dereferences the control's window, so it only works on controls that have one on the
        // headless host.
        return dynamic_cast<HeadlessControl&>(*control.WindowControl());
    }

    // The lines of the only submission so far.
    std::vector<std::string> submitted() const {
        EXPECT_EQ(submissions.size(), 1u);
        // Expects exactly one submission; when there is none it returns an empty list so the test
        // can go on reporting.
        return submissions.empty() ? std::vector<std::string>{} : submissions.back().results;
    }

    HeadlessControlHost host;
    FakeDocumentHost documentHost;
    // Refers to documentHost's list, which works because documentHost is declared, and so built,
    // before this reference.
    std::vector<FakeDocumentHost::Submission>& submissions = documentHost.submissions;
    TSectionList document;
    FixedMetricsCanvas canvas;
};

}  // namespace tarnivel::testing
