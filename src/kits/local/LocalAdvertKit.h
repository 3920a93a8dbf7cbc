#pragma once

#include "kits/AdvertKit.h"

// Stands in for the advertising service. Every load succeeds, and every video is a placeholder card.
class LocalAdvertKit : public AdvertKit {
public:
    void Init(const std::string& appId, const std::string& appName) override;
    void Load(const std::string& unit, const std::string& userId, bool express,
              LoadListener listener) override;
    void Show(Video video, ShowListener listener) override;
    void ShowNotice(const std::string& text) override;

private:
    Video lastVideo = 0;
};
