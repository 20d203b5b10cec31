/*
 * Turns the logger's calls into lines of the engine's log. The plain overloads meet in `Write` and
 * the formatting ones in `WriteFormat`; both wrap the formatting in a lambda and let `CheckLog`
 * decide whether it runs. Exceptions go straight to the log, in every build.
 */
#include "framework/logging/VosselLog.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"

#include <array>

namespace pindra::framework {
namespace {

// By `DebugColor`.
constexpr std::array ColorDictionary{"000000", "adadad", "19e619", "f0f409", "ff9900",
                                     "00bfff", "e34234", "ce29ff", "ffffff"};

} // namespace

void VosselLog::Init() {
    // An earlier marker is not looked for, so each call adds another object.
    Scenes::Persistent().CreateChild("VosselLog [Created in runtime]").AddComponent<VosselLog>();
}

void VosselLog::Log(std::string_view message, DebugColor color) {
    Write(LogType::Info, message, color, nullptr);
}

void VosselLog::LogWarning(std::string_view message, DebugColor color) {
    Write(LogType::Warning, message, color, nullptr);
}

void VosselLog::LogError(std::string_view message, DebugColor color) {
    Write(LogType::Error, message, color, nullptr);
}

void VosselLog::Log(std::string_view message, const SceneObject& context, DebugColor color) {
    Write(LogType::Info, message, color, &context);
}

void VosselLog::LogWarning(std::string_view message, const SceneObject& context, DebugColor color) {
    Write(LogType::Warning, message, color, &context);
}

void VosselLog::LogError(std::string_view message, const SceneObject& context, DebugColor color) {
    Write(LogType::Error, message, color, &context);
}

void VosselLog::LogException(const std::exception& error) {
    Log::Exception(error);
}

void VosselLog::CheckLog(const std::function<void()>& action, LogType type) {
    // Relies on the order of `LogType`: whatever ranks below `Error` needs a development build. An
    // empty action is skipped.
    if (action && (type >= LogType::Error || Application::IsDevelopmentBuild()))
        action();
}

void VosselLog::Write(LogType type, std::string_view message, DebugColor color, const SceneObject* context) {
    const auto write = [&] {
        // The colour's number is the index into the table, so `Gray`, 1, gives "adadad". Both
        // lists must keep the same order, and a value beyond the table makes `at` throw. The
        // object's name comes after the closing tag and stays uncoloured.
        Log::Write(type, fmt::format("<color=#{}>{}</color>{}", ColorDictionary.at(static_cast<int>(color)), message,
                                     context ? " (" + context->Name() + ")" : ""));
    };
    CheckLog(std::ref(write), type);
}

void VosselLog::WriteFormat(LogType type, fmt::string_view format, fmt::format_args args) {
    const auto write = [&] { Log::Write(type, fmt::vformat(format, args)); };
    // `args` only refers to the caller's arguments, and `std::ref` to the local lambda. Both hold
    // because `CheckLog` runs the action before it returns; it must not be put off.
    CheckLog(std::ref(write), type);
}

} // namespace pindra::framework
