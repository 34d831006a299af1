#include "shell/bridge/bridge_functions.h"

#include "platform/base/unicode.h"
#include "shell/bridge/messages.h"

namespace {

using Call = const BridgeCall&;
using platform::ProcessMessage;

// Served in this process, by a method that takes `Fixed` and then `Count` names from the page.
template <auto Method, std::size_t Count, auto... Fixed>
constexpr BridgeFunction Local(const char* name) {
    return {name, Count, [](Call call) {
                return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                    return (call.app.*Method)(Fixed..., platform::ToUtf16(call.arguments[Index].AsText())...);
                }
                (std::make_index_sequence<Count>());
            }};
}

// Sends the page's arguments on after the message's own values, and keeps its callback for the answer.
// `layout` has a letter for each argument: (t)ext, (i)nteger or (c)allback.
BridgeResult Ask(Call call, ProcessMessage request, std::string_view layout, const char* answer) {
    for (std::size_t index = 0; index < layout.size(); ++index) {
        const platform::ScriptValue& argument = call.arguments[index];
        if (layout[index] == 't') request.values.emplace_back(argument.AsText());
        if (layout[index] == 'i') request.values.emplace_back(argument.AsInteger());
        if (layout[index] == 'c') call.pending.Insert(answer, call.context, argument);
    }
    platform::SendToMainProcess(call.context.browserId, request);
    return BridgeResult::Success();
}

// Sends a message that has no answer.
BridgeResult Forward(Call call, const ProcessMessage& request) {
    return platform::SendToMainProcess(call.context.browserId, request) ? BridgeResult::Success()
                                                                        : BridgeResult::Failure();
}

template <bool IsImport>
BridgeResult SaveLabel(Call call) {
    return Ask(call, {message::kSaveLabel, {IsImport}}, "tttc", message::kSaveLabelResult);
}

BridgeResult PrintLabel(Call call) {
    return Ask(call, {message::kPrintLabel}, "tttiiiciiii", message::kPrintLabelResult);
}

BridgeResult PrintLabelCloud(Call call) {
    return Ask(call, {message::kPrintLabelCloud}, "ttttttttiiiiciiii", message::kPrintLabelResult);
}

BridgeResult ColorPicker(Call call) {
    return Ask(call, {message::kColorPicker}, "ttc", message::kColorPickerResult);
}

BridgeResult ImportExcel(Call call) {
    return Ask(call, {message::kImportExcel}, "tttc", message::kImportExcelResult);
}

BridgeResult GetFontData(Call call) {
    return Ask(call, {message::kGetFontData}, "c", message::kGetFontDataResult);
}

BridgeResult PrintSetting(Call call) {
    return Forward(call, {message::kPrintSetting});
}

template <const char* Name>
BridgeResult ForwardText(Call call) {
    return Forward(call, {Name, {call.arguments[0].AsText()}});
}

BridgeResult SendSysCommand(Call call) {
    constexpr std::pair<std::string_view, SysCommand> kWords[] = {
        {"minimize", SysCommand::Minimize}, {"maximize", SysCommand::Maximize}, {"close", SysCommand::Close},
        {"restore", SysCommand::Restore},   {"move", SysCommand::Move},
    };
    for (const auto& [word, command] : kWords) {
        if (word != call.arguments[0].AsText()) continue;
        ProcessMessage request{message::kSysCommand, {static_cast<std::int32_t>(command)}};
        if (command == SysCommand::Close) {
            request.values.emplace_back(call.arguments.size() > 1 ? call.arguments[1].AsInteger() : 0);
        }
        Forward(call, request);
        return BridgeResult::Success();
    }
    return {0, u"无效命令"};
}

BridgeResult UploadImage(Call call) {
    return call.app.UploadImage(call.arguments[0].AsText());
}

using App = CTessalyApp;

constexpr BridgeFunction kFunctions[] = {
    Local<&App::GetPrinters, 0>("QZD_GetPrinters"),
    Local<&App::GetLanguages, 0>("QZD_GetLanguages"),
    Local<&App::GetClasses, 0>("QZD_GetClasses"),
    Local<&App::GetUserImages, 0>("QZD_GetUserImages"),
    Local<&App::GetLabels, 0, LabelTree::User>("QZD_GetUserLabels"),
    Local<&App::GetLabels, 0, LabelTree::System>("QZD_GetSysLabels"),
    Local<&App::GetLabelFile, 2, LabelTree::User>("QZD_GetUserLabelFile"),
    Local<&App::GetLabelFile, 2, LabelTree::System>("QZD_GetSysLabelFile"),
    Local<&App::NewClass, 1>("QZD_NewClass"),
    Local<&App::RenameClass, 2>("QZD_RenameClass"),
    Local<&App::DeleteClass, 1>("QZD_DeleteClass"),
    Local<&App::IsLabelExist, 2>("QZD_IsLabelExist"),
    {"QZD_ImportLabel", 4, &SaveLabel<true>},
    {"QZD_SaveLabel", 4, &SaveLabel<false>},
    Local<&App::DeleteLabel, 2>("QZD_DeleteLabel"),
    Local<&App::RenameLabel, 3>("QZD_RenameLabel"),
    Local<&App::MoveLabel, 3>("QZD_MoveLabel"),
    Local<&App::CopyLabel, 4, LabelTree::User>("QZD_CopyLabel"),
    Local<&App::CopyLabel, 4, LabelTree::System>("QZD_CopySysLabel"),
    {"QZD_PrintLabel", 11, &PrintLabel},
    {"QZD_PrintLabelCloud", 17, &PrintLabelCloud},
    {"QZD_ColorPicker", 3, &ColorPicker},
    {"QZD_UploadImage", 1, &UploadImage},
    Local<&App::DeleteImage, 1>("QZD_DeleteImage"),
    {"QZD_ImportExcel", 4, &ImportExcel},
    {"QZD_PrintSetting", 0, &PrintSetting},
    {"QZD_SysCommand", 1, &SendSysCommand},
    {"QZD_GetFontData", 1, &GetFontData},
    {"QZD_GetMacList", 0, [](Call) { return GetMacList(); }},
    Local<&App::GetPrintServiceStatus, 0>("QZD_GetPrintServiceStatus"),
    {"QZD_StartPrintService", 1, &ForwardText<message::kStartPrintService>},
    {"QZD_InstallPrintService", 1, &ForwardText<message::kInstallPrintService>},
};

}  // namespace

std::span<const BridgeFunction> BridgeFunctions() {
    return kFunctions;
}
