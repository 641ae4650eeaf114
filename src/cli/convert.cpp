#include "cli/convert.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include "app/conversion/conversion_job.h"
#include "cli/batch_plan.h"
#include "cli/name_list.h"
#include "cli/options.h"
#include "cli/page_input.h"
#include "cli/progress_line.h"
#include "fonts/font_canvas.h"
#include "platform/column_canvas.h"

#ifndef TARNIVEL_VERSION
#define TARNIVEL_VERSION "0.0.0"
#endif

namespace tarnivel {
namespace {

constexpr const char* Program = "tarnivel-convert";

// A build with AddressSanitizer frees everything before the process ends, so that its leak check
// sees our own memory (see AfterBatch).
#ifdef __SANITIZE_ADDRESS__
constexpr bool FreesEverythingAtTheEnd = true;
#else
constexpr bool FreesEverythingAtTheEnd = false;
#endif

// For a worker thread whose work is done, until the process ends and takes it along.
[[noreturn]] void ParkUntilTheProcessEnds() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
}

// The GNU layout ("Usage:", "  or:", "Options:"), from which help2man makes the manual page.
// A wrong command line is answered with ConvertUsage instead, which names every option.
void Help(std::ostream& out) {
    out << "Usage: tarnivel-convert [OPTION]... PATH...\n"
           "  or:  tarnivel-convert [OPTION]... --files-from FILE [PATH]...\n"
           "  or:  tarnivel-convert --help | --version\n"
           "\n"
           "Converts web pages into plain-text files, one text file per page, with one line per\n"
           "laid-out line of the page. A file is converted as HTML whatever its name, and read\n"
           "through gzip when it is compressed; a directory gives every .htm and .html file\n"
           "below it, and every .htm.gz and .html.gz. PATH '-' is a page on standard input.\n"
           "\n"
           "A page's text file is NAME.TXT, NAME being the page's file name up to its first\n"
           "'.' (a final .gz left out). When an earlier page of the run took that name, NAME\n"
           "is the file name without its last extension, then that name with -2, -3, ...;\n"
           "such pages are named on standard error. Text files of earlier runs are replaced.\n"
           "\n"
           "Options:\n"
           "  -o DIR     write the text files into DIR (default: the current directory)\n"
           "  --stdout   write the text of the one page given to standard output (also: -o -)\n"
           "  --tree     mirror each directory's folders below DIR: site/a/page.html gives\n"
           "             DIR/a/page.TXT; pages named directly go to DIR itself\n"
           "  -w WIDTH   lay pages out WIDTH pixels wide (default: 21, one word a line);\n"
           "             with --layout readable, WIDTH columns (default: 80)\n"
           "  -j JOBS    convert JOBS files side by side (default: one per processor)\n"
           "  --layout lines|readable\n"
           "             lines (default): one text line per laid-out line of the page;\n"
           "             readable: text as a text-mode browser shows it, wrapped at the width\n"
           "             in columns (Chinese, Japanese and Korean between characters), with\n"
           "             table rows side by side, list markers, picture and form control texts\n"
           "  --encoding ENC\n"
           "             write every text file in ENC: gb18030, gbk or utf-8 (default: each in its\n"
           "             page's own encoding); characters ENC cannot hold are written as '?'\n"
           "  -q         quiet: no progress, no closing count, no messages of the platform\n"
           "  --files-from FILE\n"
           "             convert also the files named in FILE, one a line ('-': standard input)\n"
           "  -0         the names in FILE are separated by NUL bytes (as find -print0 writes)\n"
           "  --help     show this help\n"
           "  --version  show the version\n"
           "\n"
           "Compressed pages that expand beyond 1 GiB, or more than 1000 times their size,\n"
           "are refused.\n"
           "\n"
           "Exit status: 0 all converted, 1 some failed, 2 wrong command line.\n";
}

// A page this large takes ten times its size and more while laid out. Large pages run side by
// side only while the pages under way stay within a budget of bytes, so that workers meeting
// large pages together do not multiply the peak memory; one alone always runs. Any worker
// takes a large page, so that they are not all left to one.
constexpr off_t LargePageBytes = 1 << 20;
constexpr off_t LargePagesUnderWayBytes = 4 << 20;

// Why a named input cannot be read as a page, or empty when it can.
std::string UnreadableReason(const std::string& path, off_t& size) {
    if (path == StandardInputName) return {};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
    size = status.st_size;
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    // A pipe or a device could keep the reader waiting for ever.
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    return {};
}

// What the workers share: the next page to take, the counts, and the error stream.
class Batch {
public:
    Batch(const std::vector<PlannedPage>& pages, std::ostream& errors, bool showProgress)
        : pages_(pages),
          errors_(errors),
          progress_(errors, showProgress, pages.size()) {}

    // The next page to convert, or null when all are taken.
    const PlannedPage* Take() {
        const std::size_t index = next_.fetch_add(1);
        return index < pages_.size() ? &pages_[index] : nullptr;
    }

    void Converted(const std::string& input) {
        std::lock_guard lock(mutex_);
        ++converted_;
        progress_.Show(converted_ + failed_, InputDisplayName(input));
    }

    // Converted, but some characters were written as '?' or some references left as written.
    void Warn(const std::string& input, const std::string& what) {
        std::lock_guard lock(mutex_);
        progress_.Clear();
        errors_ << Program << ": warning: " << InputDisplayName(input) << ": " << what << "\n" << std::flush;
        progress_.Show(converted_ + failed_, InputDisplayName(input));
    }

    void Failed(const std::string& input, const std::string& reason) {
        std::lock_guard lock(mutex_);
        ++failed_;
        progress_.Clear();
        errors_ << Program << ": " << InputDisplayName(input) << ": " << reason << "\n" << std::flush;
        progress_.Show(converted_ + failed_, InputDisplayName(input));
    }

    void Finish() { progress_.Clear(); }
    std::size_t ConvertedCount() const { return converted_; }
    std::size_t FailedCount() const { return failed_; }

    // A large page starts when it fits the budget, or when no other is under way; true when it
    // started, and EndLargePage must follow its conversion.
    bool StartLargePage(off_t size) {
        std::lock_guard lock(mutex_);
        return StartLargePageLocked(size);
    }
    void EndLargePage(off_t size) {
        {
            std::lock_guard lock(mutex_);
            largeUnderWay_ -= size;
        }
        largePageEnded_.notify_all();
    }
    // A large page that could not start waits here, and its worker goes on with small pages.
    void AddWaitingLargePage(const PlannedPage& page, off_t size) {
        std::lock_guard lock(mutex_);
        waitingLargePages_.push_back({&page, size});
    }
    // The first waiting large page, started; null when none waits. With `wait`, waits for the
    // pages under way to leave room for it (one always ends: a page waits only while another
    // is under way); without, null when there is no room now.
    const PlannedPage* StartWaitingLargePage(off_t& size, bool wait) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (waitingLargePages_.empty()) return nullptr;
            const WaitingPage first = waitingLargePages_.front();
            if (StartLargePageLocked(first.size)) {
                waitingLargePages_.pop_front();
                size = first.size;
                return first.page;
            }
            if (!wait) return nullptr;
            largePageEnded_.wait(lock);
        }
    }

private:
    const std::vector<PlannedPage>& pages_;
    std::ostream& errors_;
    std::mutex mutex_;
    bool StartLargePageLocked(off_t size) {
        if (largeUnderWay_ > 0 && largeUnderWay_ + size > LargePagesUnderWayBytes) return false;
        largeUnderWay_ += size;
        return true;
    }

    struct WaitingPage {
        const PlannedPage* page;
        off_t size;
    };
    std::deque<WaitingPage> waitingLargePages_;
    off_t largeUnderWay_ = 0;  // bytes of the large pages being converted
    std::condition_variable largePageEnded_;
    ProgressLine progress_;
    std::atomic<std::size_t> next_{0};
    std::size_t converted_ = 0;
    std::size_t failed_ = 0;
};

// Where the workers' pages come from and their texts go.
struct PageEnds {
    PageReader& Pages;
    std::string Target;           // the output directory as a prefix, ending in '/'
    std::ostream* StandardOutput;  // where every text goes instead, when set
};

// One worker's canvas and conversion job.
class Worker {
public:
    Worker(const PageEnds& ends, const ConvertOptions& options) : ends_(ends), options_(options) {
        // The readable layout lays pages out on a character grid: it measures no font.
        if (options.Layout == TextLayout::Readable)
            Use(std::make_unique<ColumnCanvas>());
        else
            Use(std::make_unique<fonts::FontCanvas>());
    }

    void Convert(Batch& batch, const PlannedPage& page) {
        try {
            const TextDestination to = ends_.StandardOutput ? TextDestination{"standard output", ends_.StandardOutput}
                                                            : TextDestination{ends_.Target + page.Output};
            const FileConversion result = job_->ConvertPage(ends_.Pages.Read(page.Input), to);
            if (result.LostCharacters)
                batch.Warn(page.Input, "characters the output encoding cannot hold were written as '?'");
            if (result.KeptReferences)
                batch.Warn(page.Input,
                           "references to characters its encoding cannot hold were left as written "
                           "(--encoding utf-8 or gb18030 writes them)");
            if (result.Converted)
                batch.Converted(page.Input);
            else
                batch.Failed(page.Input, result.Reason);
        } catch (const std::exception& e) {
            batch.Failed(page.Input, e.what());
        }
    }

    // The last page's document, the viewer and the canvas are left for the process's end to
    // take back (see AfterBatch).
    void LeaveToTheProcessEnd() {
        if (FreesEverythingAtTheEnd) return;
        static_cast<void>(job_.release());
        static_cast<void>(canvas_.release());
    }

private:
    void Use(std::unique_ptr<Canvas> canvas) {
        job_.reset();  // it holds the canvas it measures with
        canvas_ = std::move(canvas);
        job_ = std::make_unique<ConversionJob>(*canvas_);
        job_->SetTextLayout(options_.Layout);
        job_->Encoding = options_.Encoding;
        if (options_.Width > 0) job_->SetLayoutWidth(options_.Width);
    }

    const PageEnds& ends_;
    const ConvertOptions& options_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<ConversionJob> job_;
};

// Converts a large page that has started, and ends it whatever the conversion does.
void ConvertLargePage(Batch& batch, Worker& worker, const PlannedPage& page, off_t size) {
    struct Ending {
        Batch& batch;
        off_t size;
        ~Ending() { batch.EndLargePage(size); }
    } ending{batch, size};
    worker.Convert(batch, page);
}

// Converts the waiting large pages there is room for; with `wait`, every one left as room frees.
void ConvertWaitingLargePages(Batch& batch, Worker& worker, bool wait) {
    off_t size = 0;
    while (const PlannedPage* page = batch.StartWaitingLargePage(size, wait))
        ConvertLargePage(batch, worker, *page, size);
}

// One worker taking pages until none are left, then the large pages left waiting.
void ConvertTaken(Batch& batch, Worker& worker) {
    while (const PlannedPage* page = batch.Take()) {
        off_t size = 0;
        if (std::string reason = UnreadableReason(page->Input, size); !reason.empty()) {
            batch.Failed(page->Input, reason);
            continue;
        }
        if (size < LargePageBytes)
            worker.Convert(batch, *page);
        else if (batch.StartLargePage(size))
            ConvertLargePage(batch, worker, *page, size);
        else
            batch.AddWaitingLargePage(*page, size);
        ConvertWaitingLargePages(batch, worker, false);
    }
    ConvertWaitingLargePages(batch, worker, true);
}

int UsageError(std::ostream& errors) {
    errors << ConvertUsage << "Try '" << Program << " --help' for more.\n";
    return 2;
}

// Makes the output directory and the folders below it that the plan needs. False, with the
// reason given, when the directory cannot be made; a folder that cannot is named, and its
// pages fail as they are written.
bool MakeFolders(const std::string& directory, const std::vector<std::string>& folders, std::ostream& errors) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory)) {
        errors << Program << ": " << directory << ": "
               << (error ? error.message() : std::string(std::strerror(ENOTDIR))) << "\n";
        return false;
    }
    const std::string prefix = directory.back() == '/' ? directory : directory + '/';
    for (const std::string& folder : folders) {
        const std::string path = prefix + folder;
        if (!std::filesystem::create_directory(path, error) && !std::filesystem::is_directory(path))
            errors << Program << ": " << path << ": "
                   << (error ? error.message() : std::string(std::strerror(ENOTDIR))) << "\n";
    }
    return true;
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors,
               bool terminal, AfterBatch after) {
    const std::optional<ConvertOptions> options = ParseConvertOptions(arguments);
    if (!options) return UsageError(errors);
    if (options->Help) {
        Help(out);
        return 0;
    }
    if (options->Version) {
        out << Program << " " << TARNIVEL_VERSION << "\n";
        return 0;
    }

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
        // A list names files: "-" in it is a file of that name, not standard input.
        for (std::string& name : ReadNameList(list == "-" ? in : file, options->NulSeparated))
            paths.push_back(name == StandardInputName ? "./-" : std::move(name));
    }
    const BatchPlan plan = PlanBatch(ExpandInputPaths(paths, options->Tree));
    if (options->StandardOutput && plan.Pages.size() != 1) {
        errors << Program << ": --stdout takes exactly one page; " << plan.Pages.size() << " given\n";
        return UsageError(errors);
    }
    if (!options->StandardOutput && !MakeFolders(options->OutputDirectory, plan.Folders, errors)) return 1;
    PageReader pages(in);
    const PageEnds ends{pages,
                        options->OutputDirectory.back() == '/' ? options->OutputDirectory
                                                                : options->OutputDirectory + '/',
                        options->StandardOutput ? &out : nullptr};
    // Named whatever -q says: a script that reads the text files by the pages' names must learn
    // of every page that has another.
    for (const RenamedPage& r : plan.Renamed)
        errors << Program << ": renamed: " << r.Input << " -> " << ends.Target << r.Output << " (" << ends.Target
               << r.Wanted << " is " << r.WantedBy << "'s)\n";

    const bool chatty = terminal && !options->Quiet;
    std::size_t jobs = options->Jobs > 0 ? static_cast<std::size_t>(options->Jobs)
                                         : std::max(1u, std::thread::hardware_concurrency());
    jobs = std::max<std::size_t>(1, std::min(jobs, plan.Pages.size()));
    Batch batch(plan.Pages, errors, chatty);
    {
        // Every conversion runs on a thread of its own, the first one too: a new thread's memory
        // comes from the allocator as set up by main, not as it was before main ran.
        std::vector<std::jthread> workers;
        // Before the process ends, a worker that is done stays parked: as a thread ends, the
        // allocator walks every page of memory the thread used, 3% of a large page's conversion.
        const bool parked = after == AfterBatch::ProcessEnds && !FreesEverythingAtTheEnd;
        const auto done = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(jobs));
        for (std::size_t i = 0; i < jobs; ++i) {
            workers.emplace_back([&, done] {
                Worker worker(ends, *options);
                ConvertTaken(batch, worker);
                if (after == AfterBatch::ProcessEnds) worker.LeaveToTheProcessEnd();
                if (parked) {
                    done->count_down();
                    ParkUntilTheProcessEnds();
                }
            });
        }
        if (parked) {
            done->wait();
            for (std::jthread& worker : workers) worker.detach();
        }
    }
    batch.Finish();
    if (chatty)
        errors << batch.ConvertedCount() << " converted, " << batch.FailedCount() << " failed, " << plan.Renamed.size()
               << " renamed\n";
    return batch.FailedCount() == 0 && !unreadableList ? 0 : 1;
}

int RunConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors, bool terminal,
               AfterBatch after) {
    return RunConvert(arguments, std::cin, out, errors, terminal, after);
}

int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors) {
    return RunConvert(arguments, std::cin, std::cout, errors, false);
}

}  // namespace tarnivel
