#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/net/HttpResponse.h"

// Requests that are answered in a later frame, never within the call:
//
//     const HttpResponse reply = co_await Http::Get(url);
namespace engine::Http {

// An http(s) address goes to the network. A path or a "file://" address is read from the disk.
Future<HttpResponse> Get(const std::string& address, const HttpLimits& limits = {});
// Sends `form`, which is escaped already, to an http(s) address.
Future<HttpResponse> Post(const std::string& address, const std::string& form, const HttpLimits& limits = {});

}  // namespace engine::Http
