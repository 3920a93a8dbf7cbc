/*
 * Keeps one made-up account whose id lives in a text file. FetchProfile reads the id or stores a
 * new one, and Keep overwrites the file, so later fetches answer with the kept id.
 */
#include "kits/local/LocalLoginKit.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

constexpr char kName[] = "小汐";

std::string IdFile() { return Paths::Data() + "/local_open_id.txt"; }

}  // namespace

Future<KitAnswer<AccessToken>> LocalLoginKit::Login() {
    return Jobs::Run([] { return KitAnswer(AccessToken{"local"}); });
}

Future<KitAnswer<LoginProfile>> LocalLoginKit::FetchProfile() {
    // The salt keeps two ids made in the same millisecond from coinciding in practice.
    const int salt = Random::Range(0, std::numeric_limits<int>::max());
    const std::string freshId = "local-" + Md5Hex(fmt::format("{} {}", Clock::NowMs(), salt));
    return Jobs::Run([freshId, path = IdFile()]() -> KitAnswer<LoginProfile> {
        const std::string openid(Trim(ReadFile(path).value_or("")));
        if (!openid.empty()) return LoginProfile{openid, kName};
        // A new id is reported only after it was written; otherwise the next fetch would make a
        // different one.
        if (!WriteFile(path, freshId))
            return std::make_exception_ptr(std::runtime_error("cannot write " + path));
        return LoginProfile{freshId, kName, true};
    });
}

bool LocalLoginKit::Keep(const std::string& openid) { return WriteFile(IdFile(), openid); }
