#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

#include <vector>

namespace pindra::framework {

// Counts the warnings and errors that are logged while it is enabled.
class LogNotification final : public Component {
public:
    LogNotification(Ref<Label> warning, Ref<Label> error) : _warning(warning), _error(error) {}

    // The labels follow with the next line.
    void ResetLogCount() { _warningCounter = _errorCounter = 0; }

private:
    void OnEnable() override;
    void Count(LogType type);

    Ref<Label> _warning;
    Ref<Label> _error;
    int _warningCounter = 0;
    int _errorCounter = 0;
};

class UsedMemory final : public Component {
public:
    explicit UsedMemory(Ref<Label> currentUsedMemory) : _currentUsedMemory(currentUsedMemory) {}

private:
    void OnFrame() override;

    Ref<Label> _currentUsedMemory;
    std::size_t _shownMegabytes = 0;
};

class FPSCounter final : public Component {
public:
    struct Options {
        Ref<Label> counter;
        std::size_t framesBufferShort = 5; // How many frames are averaged.
        int updateEvery = 3;               // In frames.
        std::string formattedString = "FPS: {value}";
    };

    explicit FPSCounter(Options options) : _options(std::move(options)) {}

private:
    void OnFrame() override;
    void Show(long rate);

    Options _options;
    int _updatesLeft = 0;
    long _shownRate = -1;
    std::vector<Seconds> _framesShort;
};

class ProjectVersion final : public Component {
public:
    explicit ProjectVersion(Ref<Label> version) : _version(version) {}

private:
    void OnStart() override;

    Ref<Label> _version;
};

class PurchasesInfoController final : public Component {
public:
    PurchasesInfoController(int fontSize, Ref<Label> text) : _fontSize(fontSize), _text(text) {}

private:
    void OnEnable() override;

    int _fontSize;
    Ref<Label> _text;
};

} // namespace pindra::framework
