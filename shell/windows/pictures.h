/*
 * Loads an SVG drawing from the program's resources as a bitmap bundle.
 */
#pragma once

#include <wx/bmpbndl.h>

#include "shell/stores/resource_module.h"

// The drawings among the program's own resources.
enum class Picture { Icon = 128, Splash = 600 };

inline wxBitmapBundle LoadPicture(Picture picture, wxSize size) {
    const auto svg = LoadHtmlResource(ResourceModule::Program(), static_cast<int>(picture));
    // A missing resource gives an empty bundle, so callers must test IsOk.
    return svg ? wxBitmapBundle::FromSVG(svg->data(), svg->size(), size) : wxBitmapBundle();
}
