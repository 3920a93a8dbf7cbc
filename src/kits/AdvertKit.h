#pragma once

#include <functional>
#include <string>

// A rewarded-video advertising service. Listeners are called in later frames.
class AdvertKit {
public:
    using Video = int;

    // A load either fails, or is loaded and then cached, which makes it ready to show.
    struct LoadListener {
        std::function<void(int code, const std::string& message)> onFailed;
        std::function<void(Video)> onLoaded;
        std::function<void()> onCached;
    };

    // A video that cannot be shown or played is never closed.
    struct ShowListener {
        std::function<void(const std::string& network, const std::string& price)> onShown;
        std::function<void()> onClosed;
        // Anything else that befalls the video: skipped, completed, reward verified, play error.
        std::function<void(const std::string& what)> onOther;
    };

    virtual ~AdvertKit() = default;

    virtual void Init(const std::string& appId, const std::string& appName) = 0;
    virtual void Load(const std::string& unit, const std::string& userId, bool express,
                      LoadListener listener) = 0;
    virtual void Show(Video video, ShowListener listener) = 0;
    virtual void ShowNotice(const std::string& text) = 0;

    // The advert unit that rewarded videos come from.
    std::string rewardUnitId;
};
