#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Task.h"

// A failure that the login kit reports with a code of its own.
class TapException : public std::runtime_error {
public:
    static constexpr int kCancelled = 80002;

    TapException(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

    int code;
};

// What a kit answered with: a value, or a failure that is thrown at whoever asks for the value.
template <class T>
class KitAnswer {
public:
    KitAnswer(T answer) : value(std::move(answer)) {}
    KitAnswer(std::exception_ptr error) : failure(std::move(error)) {}

    const T& Value() const {
        if (!value) std::rethrow_exception(failure);
        return *value;
    }

private:
    std::optional<T> value;
    std::exception_ptr failure;
};

// Proof of a login. It is a secret: never log it or send it on.
struct AccessToken {
    std::string secret;
};

// Who is logged in at the platform.
struct LoginProfile {
    std::string openid;
    std::string name;
    // The kit had lost the player's id, and made this one now.
    bool madeNow = false;
    ENGINE_FIELDS(openid, name)
};

// The platform's account service.
class LoginKit {
public:
    virtual ~LoginKit() = default;

    virtual void Init(const std::string& clientId) = 0;
    // May show the platform's own screens.
    virtual engine::Future<KitAnswer<AccessToken>> Login() = 0;
    virtual engine::Future<KitAnswer<LoginProfile>> FetchProfile() = 0;
    // The game has found the player's id elsewhere, after the kit had made one anew: the kit answers with it
    // from now on. False when the kit could not keep it.
    virtual bool Keep(const std::string& openid) = 0;
};
