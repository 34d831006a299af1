#include "shell/windows/colour_picker.h"

#include <wx/colordlg.h>

#include <cstdlib>

#include "platform/base/ascii.h"
#include "platform/window/wx_text.h"

std::optional<std::string> PickColour(wxWindow* parent, const std::string& current) {
    const long rgb = current.starts_with('#') ? std::strtol(current.c_str() + 1, nullptr, 16) : 0;
    wxColourData data;
    data.SetColour(wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));

    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(ToWx(u"颜色"));
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;

    const wxColour chosen = dialog.GetColourData().GetColour();
    using platform::HexByte;
    return "#" + HexByte(chosen.Red()) + HexByte(chosen.Green()) + HexByte(chosen.Blue());
}
