#pragma once

#include <cstdint>

// One file that the build has embedded (cmake/resources.cmake).
struct EmbeddedResource {
    int id;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

// Every module with resources has this table. An entry with the id 0 ends it.
extern "C" [[gnu::visibility("default")]] const EmbeddedResource kTessalyResources[];
