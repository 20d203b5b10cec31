#include "framework/debug/DebugLabels.h"

#include "engine/core/Build.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"

#include <numeric>

namespace pindra::framework {

void LogNotification::OnEnable() {
    ResetLogCount();
    Log::LineWritten().Subscribe(WhileEnabled(), [this](LogType type, std::string_view) { Count(type); });
}

void LogNotification::Count(LogType type) {
    if (type == LogType::Warning)
        ++_warningCounter;
    else if (type != LogType::Info)
        ++_errorCounter;
    _warning->SetNumber(_warningCounter);
    _error->SetNumber(_errorCounter);
}

void UsedMemory::OnFrame() {
    const std::size_t megabytes = Memory::AllocatedBytes() >> 20;
    if (megabytes > 0 && std::exchange(_shownMegabytes, megabytes) != megabytes)
        _currentUsedMemory->SetText(fmt::format("<color=#FFFFFF>{}</color>MB", megabytes));
}

void FPSCounter::OnFrame() {
    _framesShort.push_back(Time::RealDelta());
    if (_framesShort.size() > _options.framesBufferShort)
        _framesShort.erase(_framesShort.begin());
    if (_updatesLeft > 0) {
        --_updatesLeft;
        return;
    }

    const Seconds sum = std::reduce(_framesShort.begin(), _framesShort.end());
    Show(sum > 0s ? std::lround(static_cast<double>(_framesShort.size()) / sum.count()) : 0);
    _updatesLeft = _options.updateEvery - 1;
}

void FPSCounter::Show(long rate) {
    if (std::exchange(_shownRate, rate) == rate)
        return;
    constexpr std::string_view Placeholder = "{value}";
    std::string text = _options.formattedString;
    if (const std::size_t at = text.find(Placeholder); at != std::string::npos)
        text.replace(at, Placeholder.size(), rate > 0 ? std::to_string(rate) : "");
    _options.counter->SetText(text);
}

void ProjectVersion::OnStart() {
    _version->SetText(fmt::format("Build:\n{}", Build::Version()));
}

void PurchasesInfoController::OnEnable() {
    TextStyle style = _text->Style();
    style.size = static_cast<float>(_fontSize);
    _text->SetStyle(style);
    _text->SetText("No purchase history is available in this build: the platform's purchasing package is not "
                   "installed, and no build switch adds one.");
}

} // namespace pindra::framework
