#pragma once

#include <string>
#include <vector>

namespace tarnivel {

class ChildControlHost;
class Clipboard;
class TSectionList;

// Everything a document asks of whoever shows it, in one place. A document without a host (a
// page read for its text alone) gets these answers: errors go unseen, forms are not submitted,
// copies go nowhere, and form controls are windowless.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // A section was dropped because it could not be laid out.
    virtual void ShowError(const std::string& /*message*/) {}
    // Whether a submitted form reaches anyone now; a form gathers its values only when it does.
    virtual bool TakesSubmissions() const { return false; }
    // A form's action, method and name=value lines. The host may clear the document, and the
    // form with it, before it returns.
    virtual void SubmitForm(const std::string& /*action*/, const std::string& /*method*/,
                            std::vector<std::string> /*results*/) {}
    // Where a copy of the selection goes; none drops it.
    virtual Clipboard* CopyTarget() { return nullptr; }
    // The surface on which form controls make their windows; none gives windowless controls.
    virtual ChildControlHost* ControlSurface() { return nullptr; }
    // The document's background colour was set.
    virtual void BackColorChanged(TSectionList& /*document*/) {}
};

}  // namespace tarnivel
