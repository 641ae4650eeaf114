#pragma once

#include "html/document/forms/form_attributes.h"
#include "html/document/tables/table_attributes.h"
#include "html/images/image_attributes.h"
#include "html/reader/scanner/attribute.h"

namespace tarnivel {

// The attribute lists of tags, translated into what the document and image layers take. Missing
// attributes stay empty; colours are kept only when they read as colours.
TableAttributes ReadTableAttributes(const TAttributeList& attributes);
TableRowAttributes ReadTableRowAttributes(const TAttributeList& attributes);
TableCellAttributes ReadTableCellAttributes(const TAttributeList& attributes);
ImageAttributes ReadImageAttributes(const TAttributeList& attributes);
AreaAttributes ReadAreaAttributes(const TAttributeList& attributes);
FormAttributes ReadFormAttributes(const TAttributeList& attributes);
ControlAttributes ReadControlAttributes(const TAttributeList& attributes);

}  // namespace tarnivel
