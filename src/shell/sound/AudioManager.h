#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundEffect.h"

enum class MusicTransition { Swift = 0, LinearFade = 1, CrossFade = 2 };

// The music that plays, and the change to another that may be under way.
struct BackgroundMusic {
    engine::AudioClipPtr CurrentClip;
    engine::AudioClipPtr NextClip;
    ::MusicTransition MusicTransition = ::MusicTransition::Swift;
    float TransitionDuration = 0;
};

// The one looping music source and the effects in play, with volumes that are kept in the preferences.
class AudioManager : public engine::Component {
public:
    using ClipPtr = engine::AudioClipPtr;
    using Source = engine::AudioSource;

    static constexpr char BgMusicVolKey[] = "BGMVol", BgMusicMuteKey[] = "BGMMute";
    static constexpr char SoundFxVolKey[] = "SFXVol", SoundFxMuteKey[] = "SFXMute";

    // The settings of the music, or of the effects. A change is applied at the end of the frame.
    struct Channel {
        const char* volumeKey;
        // Holds 1 when the channel is on, whatever its name suggests.
        const char* muteKey;
        bool on = true;
        float volume = 1;
        // Keeps `volume` at start instead of the stored one.
        bool useVolumeOnStart = false;
        // With an exposed parameter, the group's volume and this one follow each other.
        std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
        std::string mixerParameter;
    };

    // Made on first use. Null once OnApplicationExit has run.
    static AudioManager* Instance();
    static void OnApplicationExit();

    // --- Music

    // The current clip is not restarted while it plays. Without a volume, the music's stays as it is.
    void PlayBGM(ClipPtr clip, MusicTransition transition = MusicTransition::Swift,
                 float transitionDuration = 1, std::optional<float> volume = {}, float pitch = 1,
                 float playbackPosition = 0);
    template <class... Options>
    void PlayBGM(const std::string& clipPath, Options... options) {
        PlayBGM(LoadClip(clipPath, false), options...);
    }
    void StopBGM();
    void PauseBGM() { musicSource->Pause(); }
    void ResumeBGM() { musicSource->UnPause(); }
    const ClipPtr& CurrentMusicClip() const { return backgroundMusic.CurrentClip; }
    bool IsMusicPlaying() const { return musicSource && musicSource->IsPlaying(); }

    // --- Effects. Each gives its source, or null when nothing plays. The forms without a volume pass the
    // effects' own, which is so applied twice.

    // Loops a clip that is shorter than the duration.
    Source* PlaySFX(ClipPtr clip, engine::Vec2 location, float duration, float volume, bool singleton,
                    float pitch, engine::Action callback = {});
    Source* PlaySFX(ClipPtr clip, engine::Vec2 location, float duration, bool singleton = false,
                    engine::Action callback = {});
    Source* PlaySFX(ClipPtr clip, float duration, bool singleton = false, engine::Action callback = {});
    // A negative `repeat` plays until it is stopped.
    Source* RepeatSFX(ClipPtr clip, engine::Vec2 location, int repeat, float volume, bool singleton,
                      float pitch, engine::Action callback = {});
    Source* RepeatSFX(ClipPtr clip, engine::Vec2 location, int repeat, bool singleton = false,
                      engine::Action callback = {});
    Source* RepeatSFX(ClipPtr clip, int repeat, bool singleton = false, engine::Action callback = {});
    Source* PlayOneShot(ClipPtr clip, engine::Vec2 location, float volume, float pitch,
                        engine::Action callback = {});
    Source* PlayOneShot(ClipPtr clip, engine::Vec2 location, engine::Action callback = {});
    Source* PlayOneShot(ClipPtr clip, engine::Action callback = {});
    void PauseAllSFX();
    void ResumeAllSFX();
    // Runs no callbacks.
    void StopAllSFX();
    // Oldest first.
    const std::vector<engine::Ref<SoundEffect>>& SoundFxPool() const { return sfxPool; }

    // --- Settings. The flag of a toggle says whether the sound is on.

    float MusicVolume() const { return music.volume; }
    float SoundVolume() const { return soundFx.volume; }
    bool IsMusicOn() const { return music.on; }
    bool IsSoundOn() const { return soundFx.on; }
    bool IsMasterMute() const { return !music.on && !soundFx.on; }
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    void ToggleBGMMute(bool flag);
    void ToggleSFXMute(bool flag);
    void ToggleMute(bool flag);
    void SaveBGMPreferences() const;
    void SaveSFXPreferences() const;
    void SaveAllPreferences() const;
    void ClearAllPreferences() const;

    Channel music{BgMusicVolKey, BgMusicMuteKey};
    Channel soundFx{SoundFxVolKey, SoundFxMuteKey};

    // --- Clips

    // From the built-in resources; null, with an error line, when it is not there.
    ClipPtr LoadClip(const std::string& path, bool addToPlaylist);
    // From an address or a file. The callback gets null when that fails.
    void LoadClip(const std::string& url, bool addToPlaylist, std::function<void(ClipPtr)> callback);
    const std::vector<ClipPtr>& Playlist() const { return _playlist; }
    void AddToPlaylist(ClipPtr clip);
    ClipPtr GetClipFromPlaylist(const std::string& name) const;
    void RemoveFromPlaylist(const ClipPtr& clip);
    void EmptyPlaylist() { _playlist.clear(); }
    // Every clip in a folder of the built-in resources.
    void LoadPlaylist(const std::string& path, bool overwrite);

protected:
    void Bind(engine::Binder& bind) override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    // What a channel's sources were last set to.
    struct Applied {
        bool on = false;
        float volume = 0;
    };

    void Initialise();
    engine::Task Upkeep();
    void ApplyAlteredSettings();
    static bool IsAltered(const Channel& channel, const Applied& applied);

    Source* ConfigureMusicSource(Source* source) const;
    void PlayBackgroundMusic(ClipPtr clip, float playbackPosition, float pitch);
    void StepFade();
    void StepCrossFade();
    float TransitionVolume() const;

    void ManageSoundEffects();
    Source* ProlongSingleEffect(const engine::AudioClip& clip, float duration);
    SoundEffect* StartEffect(ClipPtr clip, engine::Vec2 location, float duration, float volume, float pitch,
                             bool loop, engine::Action callback);
    // Without those whose nodes somebody else has destroyed.
    const std::vector<engine::Ref<SoundEffect>>& LiveEffects();

    engine::Task Download(std::string url, bool addToPlaylist, std::function<void(ClipPtr)> callback);

    BackgroundMusic backgroundMusic;
    engine::Ref<Source> musicSource;
    engine::Ref<Source> crossfadeSource;
    float musicVolCap = 0;
    float transitionTime = 0;
    Applied appliedMusic, appliedSfx;
    std::vector<engine::Ref<SoundEffect>> sfxPool;
    std::vector<ClipPtr> _playlist;
};
