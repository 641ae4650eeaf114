#include "cli/convert.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <latch>
#include <mutex>
#include <thread>

#include "app/conversion_job.h"
#include "cli/batch_plan.h"
#include "cli/name_list.h"
#include "cli/options.h"
#include "cli/progress_line.h"
#include "platform/known_fonts.h"
#include "platform/known_fonts_canvas.h"

#ifndef TARNIVEL_VERSION
#define TARNIVEL_VERSION "0.0.0"
#endif

namespace tarnivel {
namespace {

constexpr const char* Program = "tarnivel-convert";

void Help(std::ostream& out) {
    out << ConvertUsage
        << "Converts web pages into plain-text files, one NAME.TXT per page (NAME: the page's\n"
           "file name up to its first '.'), with one line per laid-out line of the page.\n"
           "A file is converted as HTML whatever its name; a directory gives every .htm and\n"
           ".html file below it. When two inputs give the same name, the later one wins.\n"
           "\n"
           "  -o DIR     write the text files into DIR (default: the current directory)\n"
           "  -w PIXELS  lay pages out PIXELS wide (default: 21, one word a line; with\n"
           "             --layout readable, about 80 characters)\n"
           "  -j JOBS    convert JOBS files side by side (default: one per processor)\n"
           "  --layout lines|readable\n"
           "             lines (default): one text line per laid-out line of the page;\n"
           "             readable: text as a text-mode browser shows it, with table rows\n"
           "             side by side, list markers, picture and form control texts\n"
           "  -q         quiet: no progress, no closing count, no messages of the platform\n"
           "  --files-from FILE\n"
           "             convert also the files named in FILE, one a line ('-': standard input)\n"
           "  -0         the names in FILE are separated by NUL bytes (as find -print0 writes)\n"
           "  --encoding ENC\n"
           "             write every text file in ENC: gb18030, gbk or utf-8 (default: each in its\n"
           "             page's own encoding); characters ENC cannot hold are written as '?'\n"
           "  --help     show this help\n"
           "  --version  show the version\n"
           "\n"
           "Exit status: 0 all converted, 1 some failed, 2 wrong command line.\n";
}

// A page this large takes tens of times its size while laid out; such pages are converted one
// at a time, so that side-by-side conversions do not multiply the peak memory.
constexpr off_t LargePageBytes = 1 << 20;

// Why a named input cannot be read as a page, or empty when it can.
std::string UnreadableReason(const std::string& path, off_t& size) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
    size = status.st_size;
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    // A pipe or a device could keep the reader waiting for ever.
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    return {};
}

// What the workers share: the next file to take, the counts, and the error stream.
class Batch {
public:
    Batch(const std::vector<std::string>& inputs, std::ostream& errors, bool showProgress, std::size_t workers)
        : inputs_(inputs),
          errors_(errors),
          othersFinished_(static_cast<std::ptrdiff_t>(workers) - 1),
          progress_(errors, showProgress, inputs.size()) {}

    // The next input to convert, or null when all are taken.
    const std::string* Take() {
        const std::size_t index = next_.fetch_add(1);
        return index < inputs_.size() ? &inputs_[index] : nullptr;
    }

    void Converted(const std::string& input) {
        std::lock_guard lock(mutex_);
        ++converted_;
        progress_.Show(converted_ + failed_, input);
    }

    // Converted, but some characters were written as '?'.
    void Warn(const std::string& name, const std::string& what) {
        std::lock_guard lock(mutex_);
        progress_.Clear();
        errors_ << Program << ": warning: " << name << ": " << what << "\n" << std::flush;
        progress_.Show(converted_ + failed_, name);
    }

    void Failed(const std::string& name, const std::string& reason) {
        std::lock_guard lock(mutex_);
        ++failed_;
        progress_.Clear();
        errors_ << Program << ": " << name << ": " << reason << "\n" << std::flush;
        progress_.Show(converted_ + failed_, name);
    }

    void Finish() { progress_.Clear(); }
    std::size_t ConvertedCount() const { return converted_; }
    std::size_t FailedCount() const { return failed_; }

    // Large pages are all converted by one worker, one at a time: the memory a large page took
    // is kept by that worker for the next one instead of by every worker. A large page met by
    // another worker waits here, and that worker goes on with small pages.
    void AddWaitingLargePage(const std::string& input) {
        std::lock_guard lock(mutex_);
        waitingLargePages_.push_back(&input);
    }
    const std::string* TakeWaitingLargePage() {
        std::lock_guard lock(mutex_);
        if (waitingLargePages_.empty()) return nullptr;
        const std::string* input = waitingLargePages_.front();
        waitingLargePages_.pop_front();
        return input;
    }
    // Counts the other workers down as they finish, so that the large pages' worker knows when
    // no more can be added.
    std::latch& OthersFinished() { return othersFinished_; }

private:
    const std::vector<std::string>& inputs_;
    std::ostream& errors_;
    std::mutex mutex_;
    std::deque<const std::string*> waitingLargePages_;
    std::latch othersFinished_;
    ProgressLine progress_;
    std::atomic<std::size_t> next_{0};
    std::size_t converted_ = 0;
    std::size_t failed_ = 0;
};

// One worker's canvas and conversion job. It measures with the fonts earlier runs measured
// while they are enough, and with the platform's fonts from the first page they are not for.
class Worker {
public:
    Worker(const std::string& target, const ConvertOptions& options, std::shared_ptr<const KnownFonts> known,
           FontsOnDemand& fonts)
        : target_(target), options_(options), fonts_(fonts) {
        if (known)
            Use(std::make_unique<KnownFontsCanvas>(std::move(known)));
        else if (MeasuringFonts* measuring = fonts_.Get())
            Use(measuring->measuringCanvas());
    }

    void Convert(Batch& batch, const std::string& input) {
        try {
            FileConversion result = job_ ? job_->ConvertFile(input) : FileConversion{};
            if (!job_ || result.NeedsMeasuring) {
                MeasuringFonts* measuring = fonts_.Get();
                if (!measuring) {
                    batch.Failed(input, fonts_.Error());
                    return;
                }
                Use(measuring->measuringCanvas());
                result = job_->ConvertFile(input);
            }
            if (result.LostCharacters)
                batch.Warn(input, "characters the output encoding cannot hold were written as '?'");
            if (result.Converted)
                batch.Converted(input);
            else
                batch.Failed(input, result.Reason);
        } catch (const std::exception& e) {
            batch.Failed(input, e.what());
        }
    }

private:
    void Use(std::unique_ptr<Canvas> canvas) {
        job_.reset();  // it holds the canvas it measures with
        canvas_ = std::move(canvas);
        job_ = std::make_unique<ConversionJob>(*canvas_);
        job_->TargetDirectory = target_;
        job_->SetTextLayout(options_.Layout);
        job_->Encoding = options_.Encoding;
        if (options_.Width > 0) job_->SetLayoutWidth(options_.Width);
    }

    const std::string& target_;
    const ConvertOptions& options_;
    FontsOnDemand& fonts_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<ConversionJob> job_;
};

void ConvertWaitingLargePages(Batch& batch, Worker& worker) {
    while (const std::string* input = batch.TakeWaitingLargePage()) worker.Convert(batch, *input);
}

// One worker taking files until none are left. The worker that `convertsLargePages` converts
// every large page, after its other work at the end.
void ConvertTaken(Batch& batch, Worker& worker, bool convertsLargePages) {
    while (const std::string* input = batch.Take()) {
        off_t size = 0;
        if (std::string reason = UnreadableReason(*input, size); !reason.empty()) {
            batch.Failed(*input, reason);
            continue;
        }
        if (size < LargePageBytes)
            worker.Convert(batch, *input);
        else
            batch.AddWaitingLargePage(*input);
        if (convertsLargePages) ConvertWaitingLargePages(batch, worker);
    }
    if (!convertsLargePages) {
        batch.OthersFinished().count_down();
        return;
    }
    batch.OthersFinished().wait();
    ConvertWaitingLargePages(batch, worker);
}

std::string TargetPrefix(const std::string& directory) {
    return directory.back() == '/' ? directory : directory + '/';
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors,
               bool terminal, const ConvertFonts& fonts) {
    const std::optional<ConvertOptions> options = ParseConvertOptions(arguments);
    if (!options) {
        errors << ConvertUsage << "Try '" << Program << " --help' for more.\n";
        return 2;
    }
    if (options->Help) {
        Help(out);
        return 0;
    }
    if (options->Version) {
        out << Program << " " << TARNIVEL_VERSION << "\n";
        return 0;
    }

    std::error_code error;
    std::filesystem::create_directories(options->OutputDirectory, error);
    if (error || !std::filesystem::is_directory(options->OutputDirectory)) {
        errors << Program << ": " << options->OutputDirectory << ": "
               << (error ? error.message() : std::string(std::strerror(ENOTDIR))) << "\n";
        return 1;
    }
    const std::string target = TargetPrefix(options->OutputDirectory);

    std::vector<std::string> paths = options->Paths;
    bool unreadableList = false;
    for (const std::string& list : options->NameLists) {
        std::ifstream file;
        if (list != "-") {
            file.open(list, std::ios::binary);
            if (!file) {
                errors << Program << ": " << list << ": " << std::strerror(errno) << "\n";
                unreadableList = true;
                continue;
            }
        }
        for (std::string& name : ReadNameList(list == "-" ? in : file, options->NulSeparated))
            paths.push_back(std::move(name));
    }
    const std::vector<std::string> inputs = ExpandInputPaths(paths);
    const BatchPlan plan = PlanBatch(inputs);
    for (const SupersededInput& s : plan.Superseded)
        errors << Program << ": warning: " << s.Earlier << " and " << s.Later << " both give " << target
               << s.OutputName << "; " << s.Later << " wins\n";

    // Fonts every page of the batch may need were measured by earlier runs, as a rule; the
    // platform's fonts are loaded only for the first page they were not.
    const std::shared_ptr<const KnownFonts> known = KnownFonts::load(fonts.StoreDirectory);
    FontsOnDemand platformFonts(fonts, options->Quiet);
    if (!known) platformFonts.StartNow();
    const bool chatty = terminal && !options->Quiet;
    std::size_t jobs = options->Jobs > 0 ? static_cast<std::size_t>(options->Jobs)
                                         : std::max(1u, std::thread::hardware_concurrency());
    jobs = std::max<std::size_t>(1, std::min(jobs, plan.Inputs.size()));
    Batch batch(plan.Inputs, errors, chatty, jobs);
    {
        // Every conversion runs on a thread of its own, the first one too: a new thread's memory
        // comes from the allocator as set up by main, not as it was before main ran. This thread
        // starts the platform's fonts when a worker asks for them.
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < jobs; ++i) {
            workers.emplace_back([&, i] {
                struct Finished {
                    FontsOnDemand& fonts;
                    ~Finished() { fonts.WorkerFinished(); }
                } finished{platformFonts};
                Worker worker(target, *options, known, platformFonts);
                ConvertTaken(batch, worker, i == 0);
            });
        }
        platformFonts.Serve(jobs);
    }
    // A store that cannot be written costs the next run time, nothing else.
    if (MeasuringFonts* measuring = platformFonts.Started()) measuring->save();
    batch.Finish();
    if (chatty)
        errors << batch.ConvertedCount() << " converted, " << batch.FailedCount() << " failed, "
               << inputs.size() - plan.Inputs.size() << " skipped\n";
    return batch.FailedCount() == 0 && !unreadableList ? 0 : 1;
}

int RunConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors, bool terminal,
               const ConvertFonts& fonts) {
    return RunConvert(arguments, std::cin, out, errors, terminal, fonts);
}

int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors, const ConvertFonts& fonts) {
    return RunConvert(arguments, std::cin, std::cout, errors, false, fonts);
}

}  // namespace tarnivel
