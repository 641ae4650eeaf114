#include "platform/qt/font_environment.h"

#include <fontconfig/fontconfig.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include "platform/font_environment_record.h"
#include "platform/qt/fontconfig_inputs.h"
#include "platform/qt/replace_file.h"

namespace tarnivel {

namespace {

// The program and every library loaded into it, as stamps for the digest and as names for the
// record.
void addLoadedObjects(std::vector<std::string>& items, std::vector<std::string>& files) {
    files.push_back("/proc/self/exe");
    char target[4096];
    if (const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target - 1); n > 0) {
        target[n] = '\0';
        files.emplace_back(target);
    }
    // What the loader would load in another process of this program.
    files.push_back("/etc/ld.so.cache");
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // Picture plugins come and go with the pages; they measure nothing.
            if (!name.empty() && name.find("/imageformats/") == std::string_view::npos)
                static_cast<std::vector<std::string>*>(data)->emplace_back(name);
            return 0;
        },
        &files);
    for (const std::string& file : files) items.push_back("file " + fileStamp(file));
}

void addEnvironment(std::vector<std::string>& items) {
    for (std::string& variable : font_environment_record::fontVariables()) items.push_back("env " + std::move(variable));
}

void addPlatform(std::vector<std::string>& items) {
    std::string platform = "qt " + std::string(qVersion()) + ' ' + QGuiApplication::platformName().toStdString();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        platform += ' ' + std::to_string(screen->logicalDotsPerInchX()) + ' ' + std::to_string(screen->logicalDotsPerInchY()) +
                    ' ' + std::to_string(screen->physicalDotsPerInch()) + ' ' + std::to_string(screen->devicePixelRatio());
    }
    items.push_back(platform);
}

std::string digest(std::vector<std::string> items) {
    // Order of discovery is not part of the environment.
    std::sort(items.begin() + 1, items.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string& item : items) {
        hash.addData(QByteArrayView(item.data(), static_cast<qsizetype>(item.size())));
        hash.addData(QByteArrayView("\n", 1));
    }
    return hash.result().toHex().left(32).toStdString();
}

std::string withInputs(std::vector<std::string> items, const std::vector<FontconfigInput>& inputs) {
    for (const FontconfigInput& input : inputs) items.push_back(input.kind + ' ' + fileStamp(input.path));
    return digest(std::move(items));
}

// The record names fontconfig's inputs and the digest they gave. When each input still has its
// name, size and time, fontconfig would read the same configuration and find the same fonts,
// so the digest is taken without starting fontconfig, whose parse of its configuration is most
// of a small page's run. Anything else (a changed input, a damaged record) gives another digest
// and the inputs are asked of fontconfig again.
constexpr std::string_view RecordMark = "tarnivel fontconfig inputs 1";
constexpr std::uintmax_t MaxRecordSize = 16u << 20;

std::optional<std::vector<FontconfigInput>> recordedInputs(const std::filesystem::path& record,
                                                           const std::vector<std::string>& base, std::string& fingerprint) {
    std::error_code error;
    const auto size = std::filesystem::file_size(record, error);
    if (error || size > MaxRecordSize) return std::nullopt;
    std::ifstream in(record, std::ios::binary);
    std::string line;
    std::string recorded;
    if (!std::getline(in, line) || line != RecordMark || !std::getline(in, recorded)) return std::nullopt;
    std::vector<FontconfigInput> inputs;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        inputs.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    std::string digestNow = withInputs(base, inputs);
    if (digestNow != recorded) return std::nullopt;
    fingerprint = std::move(digestNow);
    return inputs;
}

void writeRecord(const std::filesystem::path& directory, const std::string& name, const std::string& fingerprint,
                 const std::vector<FontconfigInput>& inputs) {
    std::string text(RecordMark);
    text += '\n' + fingerprint + '\n';
    for (const FontconfigInput& input : inputs) {
        if (input.path.find_first_of("\t\n") != std::string::npos) return;  // cannot be written as a line
        text += input.kind + '\t' + input.path + '\n';
    }
    if (!replaceFile(directory, name, text)) return;  // the next run asks fontconfig again
    removeOthersOfKind(directory, name, "fontconfig-", ".list");
}

}  // namespace

FontEnvironment currentFontEnvironment(const std::string& recordDirectory) {
    FontEnvironment environment;
    std::vector<std::string> base{"tarnivel font environment 3", "fontconfig " + std::to_string(FcGetVersion())};
    addPlatform(base);
    addLoadedObjects(base, environment.files);
    addEnvironment(base);
    environment.checkableWithoutQt =
        QGuiApplication::platformName() == QLatin1String("offscreen") && !font_environment_record::displayOffered();
    const std::filesystem::path directory(recordDirectory);
    const std::string recordName = "fontconfig-" + digest(base) + ".list";
    std::optional<std::vector<FontconfigInput>> recorded;
    if (!recordDirectory.empty()) recorded = recordedInputs(directory / recordName, base, environment.fingerprint);
    if (!recorded) {
        FontconfigInputs fontconfig = currentFontconfigInputs();
        environment.fingerprint = withInputs(base, fontconfig.inputs);
        if (!recordDirectory.empty() && fontconfig.recordable)
            writeRecord(directory, recordName, environment.fingerprint, fontconfig.inputs);
        if (!fontconfig.recordable) environment.checkableWithoutQt = false;
        recorded = std::move(fontconfig.inputs);
    }
    for (const FontconfigInput& input : *recorded) environment.files.push_back(input.path);
    return environment;
}

std::string fontEnvironmentFingerprint(const std::string& recordDirectory) {
    return currentFontEnvironment(recordDirectory).fingerprint;
}

}  // namespace tarnivel
