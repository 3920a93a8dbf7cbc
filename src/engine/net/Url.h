#pragma once

#include <string>
#include <string_view>

// The text of addresses.
namespace engine::Url {

bool IsWeb(std::string_view address);
// Escapes a value as forms do: a space becomes "+", and every other byte that is not safe becomes "%XX".
std::string Escape(std::string_view value);
// Escapes only the bytes that no address may hold, such as quotes and braces, and leaves the structure alone.
std::string EscapeIllegal(std::string_view address);
std::string FromPath(const std::string& path);
// The file that a "file://" address names, without its query. Any other text is taken as a path already.
std::string ToPath(std::string_view address);
// As a person would read it: a file's path, or a page's address with its escapes undone.
std::string Readable(std::string_view address);

}  // namespace engine::Url
