#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Kestrel {

using Bytes = std::vector<std::uint8_t>;

// One value of the local store: nothing at all, or one of the five kinds that can be stored.
using StoredValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t,
                                 std::vector<std::int32_t>, std::map<std::int32_t, std::int32_t>>;

// A value that cannot be written, or a blob that cannot be read.
struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns stored values into MS-NRBF streams and back.
class ObjectUtils {
public:
    // The stream, padded with zero bytes to the size its buffer had grown to (256 at least).
    static Bytes ObjectToByteArray(const StoredValue& obj);

    // The first value in the blob; nothing for an empty blob. No length or reference in it is trusted.
    static StoredValue ByteArrayToObject(std::span<const std::uint8_t> buff);
};

}  // namespace Kestrel
