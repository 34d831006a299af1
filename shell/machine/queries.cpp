#include "shell/machine/queries.h"

#include "platform/printing/printers.h"
#include "platform/system/network_adapters.h"

namespace {

constexpr const char* kPrinterLanguages[] = {
    "ZPLII",
    "PPLA",
    "PPLB",
    "CPCL",
    "CPCL-HM",
    "CPCL-HM-A300S",
    "CPCL-SP-T11/L21",
    "CPCL-ZICOX-CC3",
    "CPCL-DP-130L/230L",
    "CPCL-IZM-ID322",
    "CPCL-QRPRT-QR365",
    "TSPL",
    "POSTEK",
    "ESC",
    "LPAPI",
};

BridgeResult ListOf(const auto& texts) {
    Json::Value list(Json::arrayValue);
    for (const auto& text : texts) list.append(text);
    return BridgeResult::Success(std::move(list));
}

}  // namespace

BridgeResult GetPrinters() {
    Json::Value printers(Json::arrayValue);
    for (const std::string& name : platform::ListPrinters()) {
        Json::Value& printer = printers.append({});
        printer["name"] = name;
        printer["desc"] = "";
    }
    return BridgeResult::Success(std::move(printers));
}

BridgeResult GetLanguages() {
    return ListOf(kPrinterLanguages);
}

BridgeResult GetMacList() {
    return ListOf(GetPhysicalMacList());
}

std::vector<std::string> GetPhysicalMacList() {
    return platform::PhysicalAdapterAddresses();
}
