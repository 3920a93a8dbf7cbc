/*
 * Has the MD5 library write the digits into a local buffer, which the returned string copies.
 */
#include "engine/core/Md5.h"

#include <md5.h>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

}  // namespace engine
