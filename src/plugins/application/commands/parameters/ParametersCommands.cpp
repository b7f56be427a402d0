/*
 * Reads and writes the settings held by ModelParameters, and applies them to the music and effects
 * channels. SetParameters does not touch the channels itself; SoundsUpdateCommand does, reading
 * the settings afresh on each run.
 */
#include "plugins/application/commands/parameters/ParametersCommands.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/audio/Channel.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/device/Device.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/statics/Musics.h"

namespace game {

void GetParameters::execute(const Callback<ParametersVO>& callBackFct) {
    callBack(callBackFct, inject<ModelParameters>().getParameters());
}

void SetParameters::execute(const ParametersVO& parameters) {
    inject<ModelParameters>().setParameters(parameters);
}

void SoundsUpdateCommand::execute(bool active) {
    const ParametersVO& settings = inject<ModelParameters>().getParameters();
    Device::current().setAudioPlaybackMode(Device::AMBIENT_AUDIO);
    const bool desktop = SystemProperties::isDesktopDevice();
    // Off the desktop a channel is open only if the application is active and its own setting is
    // on. The desktop mutes neither channel here.
    AudioEngine::createChannel("music")->setMute(!desktop && !(active && settings.music));
    AudioEngine::createChannel("fx")->setMute(!desktop && !(active && settings.sound));
    // A duel has music of its own, which a return from the background must not double.
    if (!Musics::anyPlaying())
        Musics::play(Musics::MENU);
    // Comes after the play above, so that music just started is stopped too.
    if (desktop)
        AudioEngine::stopAll();
}

} // namespace game
