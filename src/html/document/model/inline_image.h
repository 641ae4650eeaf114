#pragma once

// The interface of an image standing in a text section belongs to the images layer, so that its
// images can implement it without seeing the document.
#include "html/document/model/url_target.h"
#include "html/images/inline_image.h"
