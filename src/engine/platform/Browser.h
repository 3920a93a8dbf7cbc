#pragma once

#include <string>
#include <vector>

// The system's web browser.
namespace engine::Browser {

// Opens an http(s) or "file://" address and refuses any other. A headless run only records it.
void Open(const std::string& url);
// Every address opened in this run, oldest first.
const std::vector<std::string>& Opened();

}  // namespace engine::Browser
