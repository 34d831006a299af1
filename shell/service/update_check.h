#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "shell/service/prompter.h"
#include "shell/service/version.h"
#include "shell/service/web_service.h"

struct UpdateOffer {
    VersionNumbers version{};
    int length = 0;
    std::string md5;
};

struct UpdateCheck {
    enum Code {
        kDone = 0,
        kEmptyReply = -1,
        kMalformedReply = -2,
        kRefused = -3,
        kUnreadableReply = -4,
        kNoReply = -5,
        kNotAsked = -6,
    };

    Code code = kDone;
    std::optional<UpdateOffer> offer;  // only of a newer version
};

// The first half, for a worker: asks the web service for its newest version. It never throws.
UpdateCheck CheckForUpdate(const WebService& service, const VersionNumbers& ownVersion,
                           std::stop_token stop = {});

// The second half, for the windows' thread: tells the user what there is to tell, which is mostly nothing.
// True when the updater has been started, and the program must end to make way for it.
bool OfferUpdate(const UpdateCheck& check, const std::filesystem::path& programFolder, Prompter& user);
