/*
 * Plays one music track and a pool of sound effects from a single manager, which Instance creates
 * on demand. The public calls start or stop sounds, while Upkeep does the timed work at the end of
 * each frame: it counts effects down, applies settings that were changed without a setter and
 * moves a music transition on. A set NextClip means that a transition is running, and
 * crossfadeSource tells a cross-fade from a plain fade. Settings are read from the preferences on
 * creation and written back on destruction.
 */
#include "shell/sound/AudioManager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Binder.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"

using namespace engine;

ENGINE_COMPONENT(AudioManager);

namespace {

constexpr float kTolerance = 0.0001f;
constexpr float kMaxPitch = 3;
// The pitch that music plays at after a fade.
constexpr float savedPitch = 1;
// An effect whose source has stopped counts as over when it has no more than this left.
constexpr float kNearlyOverSeconds = 0.09f;
// A mixer's decibels are the volume times the range, above the floor.
constexpr float kMixerFloor = -80;
// A volume of 0 gives -80 dB, 0.8 gives 0 dB and 1 gives 20 dB.
constexpr float kMixerRange = 100;

constexpr char kTransitionActive[] =
    "Trying to perform a transition on the background music while one is still active";

// Once alive is false, Instance returns null instead of creating a manager during shutdown, and
// the Upkeep loop ends.
struct Shared {
    Ref<AudioManager> instance;
    bool alive = true;
};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

bool Differ(float a, float b) { return std::abs(a - b) >= kTolerance; }

// The inverse of the sum in SetChannelVolume: -30 dB reads back as 0.5. The result is empty when
// the channel has no group, no parameter name or no such parameter in the group, and callers then
// fall back on a volume of their own.
std::optional<float> MixerVolume(const AudioManager::Channel& channel) {
    if (!channel.mixerGroup || channel.mixerParameter.empty()) return std::nullopt;
    const std::optional<float> decibels = channel.mixerGroup->GetFloat(channel.mixerParameter);
    return decibels ? std::optional((*decibels - kMixerFloor) / kMixerRange) : std::nullopt;
}

// Returns the clamped volume, so that callers record as applied what was really set.
float SetChannelVolume(AudioManager::Channel& channel, float volume) {
    channel.volume = Clamp01(volume);
    if (MixerVolume(channel)) {
        channel.mixerGroup->SetFloat(channel.mixerParameter, channel.volume * kMixerRange + kMixerFloor);
    }
    return channel.volume;
}

// The values already in the channel serve as defaults when nothing is stored. With
// useVolumeOnStart the channel keeps its own volume, but the on flag still comes from the
// preferences.
void Load(AudioManager::Channel& channel) {
    channel.on = Preferences::GetInt(channel.muteKey, channel.on) != 0;
    if (!channel.useVolumeOnStart) channel.volume = Preferences::GetFloat(channel.volumeKey, channel.volume);
}

void Store(const AudioManager::Channel& channel) {
    Preferences::SetInt(channel.muteKey, channel.on);
    Preferences::SetFloat(channel.volumeKey, channel.volume);
}

void PlayOn(AudioSource& source, AudioClipPtr clip, float position, float pitch) {
    source.SetClip(std::move(clip));
    source.SetPitch(std::clamp(pitch, -kMaxPitch, kMaxPitch));
    source.Play(position);
}

// An effect whose time has run out is over even if its source still plays, which is what ends a
// looping one. One that has stopped by itself and is back at position 0 may end a little early:
// with 0.05 seconds left it is over, with 0.5 it is not yet.
bool IsOver(const SoundEffect& effect) {
    const bool stopped = !effect.audioSource->IsPlaying() && !Differ(effect.PlaybackPosition(), 0);
    return effect.time <= kTolerance || (stopped && effect.time <= kNearlyOverSeconds);
}

}  // namespace

// Callers must be ready for null, which is the answer after the application has begun to exit.
AudioManager* AudioManager::Instance() {
    const Shared& shared = Registry::Get<Shared>();
    if (!shared.alive) {
        Log::Warning("AudioManager' is already destroyed on application quit.");
        return nullptr;
    }
    return shared.instance ? shared.instance.Get()
                           : Node::Create("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::OnApplicationExit() { Registry::Get<Shared>().alive = false; }

void AudioManager::Bind(Binder& bind) {
    bind("_musicOn", music.on);
    bind("_musicVolume", music.volume);
    bind("_useMusicVolOnStart", music.useVolumeOnStart);
    bind("_soundFxOn", soundFx.on);
    bind("_soundFxVolume", soundFx.volume);
    bind("_useSfxVolOnStart", soundFx.useVolumeOnStart);
}

void AudioManager::OnCreate() {
    Ref<AudioManager>& instance = Registry::Get<Shared>().instance;
    // A second manager leaves before Initialise, so it never loads settings or sets up a music
    // source.
    if (instance) return GetNode()->Destroy();
    instance = this;
    Initialise();
}

void AudioManager::Initialise() {
    GetNode()->SetName("AudioManager");
    // Both channels are loaded first, since the music source is set up from the loaded flag and
    // volume.
    Load(music);
    Load(soundFx);
    musicSource = ConfigureMusicSource(GetNode()->GetOrAddComponent<AudioSource>());
}

void AudioManager::Start() {
    // A second manager has no music source and must not run a second upkeep loop.
    if (musicSource) StartTask(Upkeep());
}

void AudioManager::OnDestroy() {
    // A second manager, which destroys itself at once, has no settings worth keeping.
    if (Registry::Get<Shared>().instance == this) SaveAllPreferences();
}

Task AudioManager::Upkeep() {
    while (Registry::Get<Shared>().alive) {
        co_await EndOfFrame();
        ManageSoundEffects();
        ApplyAlteredSettings();
        if (!backgroundMusic.NextClip) continue;
        crossfadeSource ? StepCrossFade() : StepFade();
    }
}

// --- Music

AudioSource* AudioManager::ConfigureMusicSource(AudioSource* source) const {
    source->SetOutput(music.mixerGroup);
    source->SetLoop(true);
    source->SetVolume(Preferences::GetFloat(music.volumeKey, music.volume));
    source->SetMute(!music.on);
    return source;
}

// A null clip or the current one only sets stopped music going again. A swift change, a duration
// of 0 or less, or the lack of a current clip switches at once. Anything else is merely recorded
// here as a transition, which Upkeep then carries out frame by frame.
void AudioManager::PlayBGM(ClipPtr clip, MusicTransition transition, float transitionDuration,
                           std::optional<float> volume, float pitch, float playbackPosition) {
    if (!clip || clip == backgroundMusic.CurrentClip) {
        if (!musicSource->IsPlaying()) musicSource->Play(musicSource->Time());
        return;
    }
    if (transition == MusicTransition::Swift || transitionDuration <= 0 || !backgroundMusic.CurrentClip) {
        PlayBackgroundMusic(std::move(clip), playbackPosition, pitch);
        return SetBGMVolume(volume.value_or(music.volume));
    }
    // A new fade is refused while another runs. An immediate switch has already returned above,
    // and it ends the running transition through PlayBackgroundMusic.
    if (backgroundMusic.NextClip) return Log::Warning(kTransitionActive);

    backgroundMusic = {backgroundMusic.CurrentClip, clip, transition, transitionDuration};
    transitionTime = transitionDuration;
    // The transition works towards the music volume as it is now, and both step methods scale by
    // this cap.
    musicVolCap = music.volume;
    if (transition != MusicTransition::CrossFade) return;
    crossfadeSource = ConfigureMusicSource(GetNode()->AddComponent<AudioSource>());
    crossfadeSource->SetVolume(musicVolCap - musicSource->Volume());
    PlayOn(*crossfadeSource, clip, 0, pitch);
}

void AudioManager::StopBGM() {
    if (musicSource->IsPlaying()) musicSource->Stop();
}

// Also the end of every transition: clearing NextClip stops the steps in Upkeep, and a leftover
// cross-fade source is removed. The clip comes by value, so a caller may pass NextClip itself
// although it is cleared here.
void AudioManager::PlayBackgroundMusic(ClipPtr clip, float playbackPosition, float pitch) {
    musicSource->SetOutput(music.mixerGroup);
    PlayOn(*musicSource, clip, playbackPosition, pitch);
    backgroundMusic.CurrentClip = std::move(clip);
    backgroundMusic.NextClip = nullptr;
    if (!crossfadeSource) return;
    crossfadeSource->Stop();
    std::exchange(crossfadeSource, nullptr)->DestroyComponent();
}

// With a cap of 0.8, a duration of 2 and 0.5 seconds on the clock, the volume is 0.25 * 0.8 = 0.2.
// PlayBGM lets no transition start with a duration of 0 or less, so the division holds.
float AudioManager::TransitionVolume() const {
    return Clamp01(transitionTime / backgroundMusic.TransitionDuration) * musicVolCap;
}

// Fades the old clip out and then the new one in on the same source. The clock runs from the full
// duration down to 0 and back up, so a duration of 2 takes about 4 seconds in all.
void AudioManager::StepFade() {
    // The clip in the source tells which half of the fade is running; no separate flag is kept.
    const bool fadingIn = musicSource->Clip() == backgroundMusic.NextClip;
    transitionTime += fadingIn ? Clock::DeltaTime() : -Clock::DeltaTime();
    musicSource->SetVolume(TransitionVolume());
    if (fadingIn && musicSource->Volume() >= musicVolCap) {
        SetBGMVolume(musicVolCap);
        PlayBackgroundMusic(backgroundMusic.NextClip, musicSource->Time(), savedPitch);
    } else if (!fadingIn && musicSource->Volume() <= 0) {
        // The last step may have gone below 0, and that overshoot would delay the rise of the new
        // clip.
        transitionTime = 0;
        PlayOn(*musicSource, backgroundMusic.NextClip, 0, musicSource->Pitch());
    }
}

// The two volumes add up to the cap in each step: with a cap of 0.8 and the old clip at 0.2, the
// new one is at 0.6. When the old clip reaches 0, the main source takes over the new clip at the
// position and pitch of the second source, which is then removed.
void AudioManager::StepCrossFade() {
    transitionTime -= Clock::DeltaTime();
    musicSource->SetVolume(TransitionVolume());
    crossfadeSource->SetVolume(musicVolCap - musicSource->Volume());
    // ToggleBGMMute reaches only the main source, so its mute is copied over in each step.
    crossfadeSource->SetMute(musicSource->IsMuted());
    if (musicSource->Volume() > 0) return;
    SetBGMVolume(musicVolCap);
    PlayBackgroundMusic(backgroundMusic.NextClip, crossfadeSource->Time(), crossfadeSource->Pitch());
}

// --- Effects

AudioSource* AudioManager::PlaySFX(ClipPtr clip, Vec2 location, float duration, float volume, bool singleton,
                                   float pitch, Action callback) {
    if (!clip || duration <= 0) return nullptr;
    // A running singleton of the same name takes the new duration and is returned instead of a
    // second copy. The volume, pitch and callback of this call are then dropped, and it makes no
    // difference whether this call asked for a singleton.
    if (AudioSource* source = ProlongSingleEffect(*clip, duration)) return source;
    // A clip of 1 second asked to last 3 has to loop; one of 5 seconds is cut off by the countdown
    // instead.
    const bool loop = clip->Length() < duration;
    SoundEffect* effect = StartEffect(clip, location, duration, volume, pitch, loop, std::move(callback));
    effect->singleton = singleton;
    return effect->audioSource;
}

AudioSource* AudioManager::PlaySFX(ClipPtr clip, Vec2 location, float duration, bool singleton,
                                   Action callback) {
    return PlaySFX(std::move(clip), location, duration, soundFx.volume, singleton, 1, std::move(callback));
}

AudioSource* AudioManager::PlaySFX(ClipPtr clip, float duration, bool singleton, Action callback) {
    return PlaySFX(std::move(clip), Vec2{}, duration, singleton, std::move(callback));
}

AudioSource* AudioManager::RepeatSFX(ClipPtr clip, Vec2 location, int repeat, float volume, bool singleton,
                                     float pitch, Action callback) {
    if (!clip || repeat == 0) return PlayOneShot(clip, location, volume, pitch, std::move(callback));
    // Three repeats of a 2-second clip last 6 seconds. A negative count gives an infinite time,
    // which the countdown can never use up, so such an effect plays until it is stopped from
    // outside.
    const float duration =
        repeat < 0 ? std::numeric_limits<float>::infinity() : clip->Length() * static_cast<float>(repeat);
    AudioSource* source = PlaySFX(clip, location, duration, volume, singleton, pitch, std::move(callback));
    // PlaySFX loops only clips shorter than the duration, which leaves out a single repeat. The
    // countdown still ends the effect.
    if (source) source->SetLoop(true);
    return source;
}

AudioSource* AudioManager::RepeatSFX(ClipPtr clip, Vec2 location, int repeat, bool singleton,
                                     Action callback) {
    return RepeatSFX(std::move(clip), location, repeat, soundFx.volume, singleton, 1, std::move(callback));
}

AudioSource* AudioManager::RepeatSFX(ClipPtr clip, int repeat, bool singleton, Action callback) {
    return RepeatSFX(std::move(clip), Vec2{}, repeat, singleton, std::move(callback));
}

AudioSource* AudioManager::PlayOneShot(ClipPtr clip, Vec2 location, float volume, float pitch,
                                       Action callback) {
    if (!clip) return nullptr;
    // The clip is copied rather than moved, because its length is read in the same call.
    return StartEffect(clip, location, clip->Length(), volume, pitch, false, std::move(callback))
        ->audioSource;
}

AudioSource* AudioManager::PlayOneShot(ClipPtr clip, Vec2 location, Action callback) {
    return PlayOneShot(std::move(clip), location, soundFx.volume, 1, std::move(callback));
}

AudioSource* AudioManager::PlayOneShot(ClipPtr clip, Action callback) {
    return PlayOneShot(std::move(clip), Vec2{}, std::move(callback));
}

AudioSource* AudioManager::ProlongSingleEffect(const AudioClip& clip, float duration) {
    for (SoundEffect* effect : LiveEffects()) {
        if (!effect->singleton || effect->Name() != clip.Name()) continue;
        // The countdown starts afresh rather than being added to: with 1 second left, a duration
        // of 5 leaves 5, not 6.
        effect->time = effect->duration = duration;
        return effect->audioSource;
    }
    return nullptr;
}

// Gives each effect a child node with its own source, so that destroying the node removes the
// sound and its record together. The clip must not be null; callers check that first.
SoundEffect* AudioManager::StartEffect(ClipPtr clip, Vec2 location, float duration, float volume, float pitch,
                                       bool loop, Action callback) {
    Node* node = Node::Create("TempAudio", GetNode());
    node->SetWorldPosition(location);
    auto* source = node->AddComponent<AudioSource>();
    source->SetOutput(soundFx.mixerGroup);
    source->SetMute(!soundFx.on);
    source->SetLoop(loop);
    source->SetVolume(soundFx.volume * volume);
    PlayOn(*source, std::move(clip), 0, pitch);

    auto* effect = node->AddComponent<SoundEffect>();
    effect->audioSource = source;
    // Kept unscaled, so that SetSFXVolume can work out the source volume anew: 0.5 under a channel
    // volume of 0.8 plays at 0.4.
    effect->originalVolume = volume;
    effect->time = effect->duration = duration;
    effect->callback = std::move(callback);
    sfxPool.emplace_back(effect);
    return effect;
}

// Drops effects whose node or source has gone before giving out the pool. The result is the pool
// itself, not a copy, so a loop over it must not add or remove entries.
const std::vector<Ref<SoundEffect>>& AudioManager::LiveEffects() {
    std::erase_if(sfxPool, [](const Ref<SoundEffect>& effect) { return !effect || !effect->audioSource; });
    return sfxPool;
}

// Retires one effect a frame at most, the newest that is over.
void AudioManager::ManageSoundEffects() {
    for (size_t index = LiveEffects().size(); index-- > 0;) {
        SoundEffect* effect = sfxPool[index];
        // One that ran out early counts down too, or it would stay in the pool for good.
        if (!effect->audioSource->IsPaused()) effect->time -= Clock::DeltaTime();
        if (!IsOver(*effect)) continue;

        // Out of the pool first, since the callback may start or stop effects.
        sfxPool.erase(sfxPool.begin() + static_cast<std::ptrdiff_t>(index));
        effect->GetNode()->Destroy();
        if (effect->callback) Log::Guard(effect->callback);
        // The callback may have changed the pool, so the index can no longer be relied on; the
        // loop starts again in the next frame.
        return;
    }
}

void AudioManager::PauseAllSFX() {
    for (SoundEffect* effect : LiveEffects()) effect->audioSource->Pause();
}

void AudioManager::ResumeAllSFX() {
    for (SoundEffect* effect : LiveEffects()) effect->audioSource->UnPause();
}

// Callbacks are not run for effects that are stopped this way.
void AudioManager::StopAllSFX() {
    for (SoundEffect* effect : LiveEffects()) effect->GetNode()->Destroy();
    sfxPool.clear();
}

// --- Settings

bool AudioManager::IsAltered(const Channel& channel, const Applied& applied) {
    // Without a readable mixer value the applied volume is compared with itself, so the last test
    // then finds no change.
    return channel.on != applied.on || Differ(applied.volume, channel.volume) ||
           Differ(applied.volume, MixerVolume(channel).value_or(applied.volume));
}

// Catches changes made directly to a channel, to its mixer or to the mute of the music source.
// Where the mixer can be read, its value wins over the channel's volume. The setters update the
// applied record, so the same change is not found again in the next frame.
void AudioManager::ApplyAlteredSettings() {
    if (IsAltered(music, appliedMusic) || appliedMusic.on == musicSource->IsMuted()) {
        ToggleBGMMute(music.on);
        SetBGMVolume(MixerVolume(music).value_or(music.volume));
    }
    if (IsAltered(soundFx, appliedSfx)) {
        ToggleSFXMute(soundFx.on);
        SetSFXVolume(MixerVolume(soundFx).value_or(soundFx.volume));
    }
}

void AudioManager::SetBGMVolume(float volume) {
    appliedMusic.volume = SetChannelVolume(music, volume);
    musicSource->SetVolume(music.volume);
}

void AudioManager::SetSFXVolume(float volume) {
    appliedSfx.volume = SetChannelVolume(soundFx, volume);
    // Effects already playing are rescaled from their own volume; later ones take the channel
    // volume in StartEffect.
    for (SoundEffect* effect : LiveEffects()) {
        effect->audioSource->SetVolume(effect->originalVolume * soundFx.volume);
        effect->audioSource->SetMute(!soundFx.on);
    }
}

void AudioManager::ToggleBGMMute(bool flag) {
    music.on = appliedMusic.on = flag;
    musicSource->SetMute(!flag);
}

void AudioManager::ToggleSFXMute(bool flag) {
    soundFx.on = appliedSfx.on = flag;
    for (SoundEffect* effect : LiveEffects()) effect->audioSource->SetMute(!flag);
}

void AudioManager::ToggleMute(bool flag) {
    ToggleBGMMute(flag);
    ToggleSFXMute(flag);
}

void AudioManager::SaveBGMPreferences() const {
    Store(music);
    Preferences::Save();
}

void AudioManager::SaveSFXPreferences() const {
    Store(soundFx);
    Preferences::Save();
}

// Volumes before flags, which is the order of the keys in a new preference file.
void AudioManager::SaveAllPreferences() const {
    Preferences::SetFloat(soundFx.volumeKey, soundFx.volume);
    Preferences::SetFloat(music.volumeKey, music.volume);
    Preferences::SetInt(soundFx.muteKey, soundFx.on);
    Preferences::SetInt(music.muteKey, music.on);
    Preferences::Save();
}

// Only the stored keys go. The channels keep their values, so a later save writes them out again.
void AudioManager::ClearAllPreferences() const {
    for (const char* key : {music.volumeKey, music.muteKey, soundFx.volumeKey, soundFx.muteKey}) {
        Preferences::DeleteKey(key);
    }
    Preferences::Save();
}

// --- Clips

AudioClipPtr AudioManager::LoadClip(const std::string& path, bool addToPlaylist) {
    ClipPtr clip = Bundles::Find<AudioClip>(fmt::format("{}/{}", Bundle::kResources, path));
    if (!clip) Log::Error("there is no audio clip {} in {}", path, Bundle::kResources);
    if (addToPlaylist) AddToPlaylist(clip);
    return clip;
}

void AudioManager::LoadClip(const std::string& url, bool addToPlaylist,
                            std::function<void(ClipPtr)> callback) {
    // Download takes its arguments by value, since it goes on after this call has returned.
    StartTask(Download(url, addToPlaylist, std::move(callback)));
}

Task AudioManager::Download(std::string url, bool addToPlaylist, std::function<void(ClipPtr)> callback) {
    HttpResponse reply = co_await Http::Get(url);
    if (!reply.Ok()) Log::Error("Error downloading audio clip at {0} : {1}", url, reply.error);
    // A failed download yields a null clip. AddToPlaylist ignores it, but the callback still runs
    // and has to check for null.
    const ClipPtr clip = reply.Ok() ? std::make_shared<AudioClip>(url, std::move(reply.body)) : nullptr;
    if (addToPlaylist) AddToPlaylist(clip);
    if (callback) callback(clip);
}

void AudioManager::AddToPlaylist(ClipPtr clip) {
    // Null is ignored, while a clip that is already listed is added again.
    if (clip) _playlist.push_back(std::move(clip));
}

AudioClipPtr AudioManager::GetClipFromPlaylist(const std::string& name) const {
    // When several clips share a name, the first in the list is returned.
    const auto match = std::ranges::find(_playlist, name, &AudioClip::Name);
    if (match != _playlist.end()) return *match;
    Log::Warning("{} does not exist in the playlist.", name);
    return nullptr;
}

void AudioManager::RemoveFromPlaylist(const ClipPtr& clip) {
    // The name is looked up first, which logs a warning if it is missing. The removal then goes by
    // the clip itself, so another clip of the same name stays.
    if (!clip || !GetClipFromPlaylist(clip->Name())) return;
    if (const auto entry = std::ranges::find(_playlist, clip); entry != _playlist.end())
        _playlist.erase(entry);
    std::ranges::stable_sort(_playlist, {}, &AudioClip::Name);
}

void AudioManager::LoadPlaylist(const std::string& path, bool overwrite) {
    const BundlePtr resources = Bundles::LoadNow(Bundle::kResources);
    if (!resources) return;
    // The closing slash keeps a path of "music" from matching names under "music2/". An empty path
    // matches every clip.
    const std::string folder = path.empty() || path.ends_with('/') ? path : path + '/';
    for (const auto& asset : resources->Assets()) {
        const ClipPtr clip = std::dynamic_pointer_cast<AudioClip>(asset);
        if (!clip || !clip->Name().starts_with(folder)) continue;
        // The old list is emptied only when the first matching clip turns up, so a path without
        // clips leaves it alone. The exchange clears the flag, so the clips that follow are added
        // to the first.
        if (std::exchange(overwrite, false)) EmptyPlaylist();
        AddToPlaylist(clip);
    }
}
