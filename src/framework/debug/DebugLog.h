#pragma once

#include "engine/core/Log.h"
#include "framework/debug/DebugSheet.h"

#include <deque>
#include <vector>

namespace pindra::framework {

// Keeps the latest lines of the log, and lists them, the newest first, while its column shows.
class DebugLog final : public Component {
public:
    static constexpr std::size_t MaxLines = 200;

    // Put it on an object that stays active.
    explicit DebugLog(DebugSheet column) : _column(column.Object()) {}

    void SetLeastType(LogType type);
    void Clear();

private:
    struct Line {
        LogType type;
        std::string text;
    };

    void OnCreate() override { Log::LineWritten().Subscribe(this, &DebugLog::Add); }
    void OnLateFrame() override;
    void Add(LogType type, std::string_view text);

    Ref<SceneObject> _column;
    std::deque<Line> _lines;
    std::vector<Ref<Label>> _labels;
    LogType _leastType = LogType::Info;
    bool _isStale = false;
};

} // namespace pindra::framework
