/*
 * Leaves the check to osslsigncode and reads only its exit code: 0 means yes, while another code,
 * a failed start or a killed child means no.
 */
#include "platform/signature/signature.h"

#include "platform/process/process.h"

namespace platform {

bool HasTrustedSignature(const std::filesystem::path& package, const std::filesystem::path& trustedCaFile) {
    std::vector<std::string> command = {"osslsigncode", "verify", "-in", package};
    if (!trustedCaFile.empty()) command.insert(command.end(), {"-CAfile", trustedCaFile});

    auto verifier = Process::Start(command, Process::Output::Discarded);
    return verifier && verifier->Wait() == 0;
}

}  // namespace platform
