/*
 * Collects log lines into one text, newest first, and tells listeners after each. Collecting
 * starts when the object is created and ends with the app events dispatcher, which is looked up
 * once the SDK instance exists.
 */
#include "sdk/debug/VosselDebug.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/Vossel.h"
#include "sdk/device/AppState.h"

namespace pindra::sdk {
namespace {

RunLocal<std::string> logText;

// Never in the middle of a UTF-8 sequence.
void KeepFirstCharacters(std::string& text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the others count: `aéb` cut to
        // 2 characters keeps three bytes.
        const bool startsCharacter = (text[i] & 0xC0) != 0x80;
        if (startsCharacter && count-- == 0)
            return text.resize(i);
    }
}

void AddMessage(LogType, std::string_view message) {
    *logText = fmt::format("{}\n{}", message, *logText);
    // The new line is in front, so the cut drops the oldest text.
    KeepFirstCharacters(*logText, VosselDebug::MaxLogLength);
    VosselDebug::OnLogMessage->Raise();
}

} // namespace

VosselDebug::VosselDebug()
    : _logMessages(Log::LineWritten().Subscribe(AddMessage)),
      _sdkCreation(Vossel::OnInstanceCreated->Subscribe([this] { OnSdkCreated(); })) {}

bool VosselDebug::IsDebug() {
    return Application::IsDevelopmentBuild();
}

const std::string& VosselDebug::LogText() {
    return *logText;
}

void VosselDebug::CleanLog() {
    logText->clear();
}

void VosselDebug::OnSdkCreated() {
    _sdkCreation.End();
    Vossel::Require<IAppEventsDispatcher>().OnDispatcherDestroy.Subscribe(*this, [this] { _logMessages.End(); });
}

void DebugInstaller::Install() {
    // Not lazy, because the constructor is what starts the collecting.
    if (VosselDebug::IsDebug())
        Locator().Bind<VosselDebug>().AsSingleton(false);
}

void DebugConfiguration::Configure() {
    Vossel::AddInstaller<DebugInstaller>();
}

} // namespace pindra::sdk
