/*
 * Works out the playing position from the frame clock, and keeps a Voice that makes it heard. The
 * position is a marked point plus the time since then multiplied by the pitch, so a change of loop
 * or pitch marks afresh first. SyncVoice then brings the Voice in line with the source, starting
 * one if needed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Clock.h"
#include "engine/core/Registry.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::Play(float fromSeconds) {
    Stop();
    if (!clip || !clip->IsLoaded() || !IsRunning()) return;
    state = State::Playing;
    markTime = Clock::Time();
    markPosition = std::clamp(fromSeconds, 0.0f, clip->Length());
    SyncVoice();
}

void AudioSource::Stop() {
    state = State::Stopped;
    markPosition = 0;
    EndVoice();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Marked while the state is still Playing, since Elapsed counts no time in any other.
    Mark();
    state = State::Paused;
    EndVoice();
}

void AudioSource::UnPause() {
    if (IsPaused()) Play(markPosition);
}

float AudioSource::Time() const {
    if (state == State::Stopped || HasRunOut()) return 0;
    return static_cast<float>(std::fmod(Elapsed(), clip->Length()));
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    SyncVoice();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    SyncVoice();
}

void AudioSource::SetLoop(bool value) {
    Mark();
    loop = value;
    SyncVoice();
}

void AudioSource::SetPitch(float value) {
    Mark();
    pitch = value;
    SyncVoice();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> value) {
    if (value == group) return;
    group = std::move(value);
    if (group) group->onChanged.Add(this, [this] { SyncVoice(); });
    SyncVoice();
}

double AudioSource::Elapsed() const {
    // Marked at 3 s with pitch 2, four seconds later this gives 11; in a looping 10 s clip Time
    // makes that 1.
    const double speed = state == State::Playing ? std::max(pitch, 0.0f) : 0;
    return markPosition + (Clock::Time() - markTime) * speed;
}

void AudioSource::Mark() {
    // Without this a clip that has run out would be marked at 0 with its state still Playing, and
    // would start over.
    if (state == State::Playing && HasRunOut()) Stop();
    markPosition = Time();
    markTime = Clock::Time();
}

void AudioSource::EndVoice() {
    if (voice) voice->stopped = true;
    voice.reset();
}

void AudioSource::SyncVoice() {
    if (!IsPlaying()) return;
    // The state stays Playing, so raising the pitch later makes a new voice at the position where
    // this one stood.
    if (pitch <= 0) return EndVoice();
    const bool isNew = !voice;
    if (isNew) voice = std::make_shared<Voice>(clip->Data(), Time());
    voice->gain = muted ? 0 : volume * (group ? group->Gain() : 1);
    voice->pitch = pitch;
    voice->loop = loop;
    // Handed over last, so that the feeding thread never sees a new voice before its knobs are
    // set.
    if (isNew) Registry::Get<AudioOutput>().Play(voice);
}

}  // namespace engine
