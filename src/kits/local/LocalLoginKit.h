#pragma once

#include "kits/LoginKit.h"

// Stands in for the platform's accounts with one profile, whose open id is made once for each data folder.
class LocalLoginKit : public LoginKit {
public:
    void Init(const std::string&) override {}
    engine::Future<KitAnswer<AccessToken>> Login() override;
    engine::Future<KitAnswer<LoginProfile>> FetchProfile() override;
    bool Keep(const std::string& openid) override;
};
