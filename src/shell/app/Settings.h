#pragma once

#include <string>

// What a build is told through its environment. With nothing set, nothing leaves the machine.
namespace Settings {

// The reporting and configuration service, or the folder of the content that stands in for it. Ends in "/".
std::string ServiceUrl();
// Where the privacy policy and the user agreement lie, or their folder in the content. Ends in "/".
std::string WebUrl();
std::string SignKey();
std::string ClientId();
std::string AdAppId();
std::string AdAppName();

}  // namespace Settings
