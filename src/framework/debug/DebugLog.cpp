#include "framework/debug/DebugLog.h"

#include "engine/core/Time.h"
#include "engine/render/text/RichText.h"

namespace pindra::framework {

namespace {

Color ColorOf(LogType type) {
    if (type == LogType::Info)
        return DebugLook::Ink;
    return type == LogType::Warning ? DebugLook::Warning : DebugLook::Error;
}

} // namespace

void DebugLog::SetLeastType(LogType type) {
    _leastType = type;
    _isStale = true;
}

void DebugLog::Clear() {
    _lines.clear();
    _isStale = true;
}

void DebugLog::Add(LogType type, std::string_view text) {
    // The colour tells the type here, so the line's own tags are dropped.
    _lines.push_front({type, fmt::format("{:.1f}   {}", Time::RealNow().count(), RichText::Parse(text).plain)});

    // Chatter must not push out the error that the tester is looking for.
    if (_lines.size() > MaxLines) {
        const auto oldestOfLeastType = std::ranges::min_element(_lines.rbegin(), _lines.rend() - 1, {}, &Line::type);
        _lines.erase(std::next(oldestOfLeastType).base());
    }
    _isStale = true;
}

void DebugLog::OnLateFrame() {
    if (!_column->IsActiveInHierarchy() || !std::exchange(_isStale, false))
        return;

    std::size_t used = 0;
    for (const Line& line : _lines) {
        if (line.type < _leastType)
            continue;
        if (used == _labels.size())
            _labels.emplace_back(DebugSheet(*_column).AddParagraph());
        _labels[used]->SetText(line.text);
        _labels[used++]->SetTextColor(ColorOf(line.type));
    }
    for (std::size_t i = 0; i < _labels.size(); ++i)
        _labels[i]->Object().SetActive(i < used);
}

} // namespace pindra::framework
