#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

// The system's web browser.
namespace engine::Browser {

// Opens an http(s) or "file://" address and refuses any other. `unshown` runs, at once or a few frames
// later, when no browser would show the page. A headless run only records the address, and has a browser
// unless its options say otherwise.
void Open(const std::string& url, Action unshown = {});
// Every address opened in this run, oldest first.
const std::vector<std::string>& Opened();

}  // namespace engine::Browser
