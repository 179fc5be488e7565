/*
 * Carries new content from a uniquely named temporary file to its final name. The constructor
 * creates the temporary beside the target, write() appends at a tracked offset, and place() syncs
 * the bytes, gives them the name and then syncs the folder, in that order. The placed flag tells
 * the destructor whether the temporary name still has to be removed. The owner tag in that name
 * lets removeLeftoverTemporaries() decide later, by host and process id, which strays belong to
 * ended processes. Writing, syncing and naming go through io::, so a planned fault can strike
 * them.
 */
#include "platform/files/durable_file.h"

#include "platform/files/errors.h"
#include "platform/files/io_faults.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace files {
namespace fs = std::filesystem;
namespace {

std::string reason(int error)
{
    return std::generic_category().message(error);
}

// One generator per thread, so concurrent calls need no lock. A clash remains possible and is met
// by the retry loop in the DurableFile constructor.
std::string randomSuffix()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<int> pick(0, 35);
    std::string suffix;
    for (int i = 0; i < 10; ++i)
        suffix += digits[pick(generator)];
    return suffix;
}

// Gives `from` the name `to` only if `to` does not exist, atomically: false when it exists.
bool placeWithoutReplacing(const fs::path& from, const fs::path& to)
{
    // link() tests for the name and creates it in one step. The old name is dropped only after the
    // new one exists, so the bytes never lack a name.
    if (io::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    int error = errno;
    if (error == EEXIST)
        return false;
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
        // No hard links on this file system: an exclusive rename does the same.
        if (io::renameNoReplace(from.c_str(), to.c_str()) == 0)
            return true;
        error = errno;
        if (error == EEXIST)
            return false;
    }
    throw FileError("파일을 만들지 못했습니다: " + to.string() + " (" + reason(error) + ")");
}

} // namespace

DurableFile::DurableFile(fs::path target, mode_t mode) : target_(std::move(target))
{
    if (!target_.has_filename())
        throw FileError("파일 이름이 없습니다: " + target_.string());
    const fs::path folder = target_.parent_path();
    // O_EXCL: two writers never share a temporary file.
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The target's own folder is used because rename and link work only within one file
        // system. For GER.DBF on host pc1, process 42, the name is .~GER.DBF.pc1-42. plus ten
        // random characters.
        temporary_ = folder / (".~" + target_.filename().string() + "." + temporaryOwnerTag() + "." + randomSuffix());
        fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0)
            return;
        error = errno;
        // Only a name clash is worth another try with a new suffix.
        if (error != EEXIST)
            break;
    }
    temporary_.clear();
    if (error == ENOENT || error == ENOTDIR)
        throw FileError("폴더가 없습니다: " + (folder.empty() ? fs::path(".") : folder).string());
    throw FileError("파일을 만들 수 없습니다: " + target_.string() + " (" + reason(error) + ")");
}

DurableFile::~DurableFile()
{
    if (!placed_)
        discard();
    else if (fd_ >= 0)
        ::close(fd_);
}

void DurableFile::write(std::string_view bytes)
{
    if (fd_ < 0 || placed_)
        throw FileError("파일이 이미 닫혔습니다: " + target_.string());
    std::size_t done = 0;
    while (done < bytes.size()) {
        // pwrite may store fewer bytes than asked, so the loop resumes after what was stored. The
        // explicit offset keeps writing independent of the descriptor's own position.
        const ssize_t n = io::pwrite(fd_, bytes.data() + done, bytes.size() - done, written_);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError("파일에 쓰지 못했습니다: " + target_.string() + " (" + reason(errno) + ")");
        }
        done += static_cast<std::size_t>(n);
        written_ += n;
    }
}

bool DurableFile::place(Placing placing)
{
    if (fd_ < 0 || placed_)
        throw FileError("파일이 이미 닫혔습니다: " + target_.string());
    // On the disk before it has the name, so that a power cut leaves the old content or the
    // new one, never an empty file under the target's name.
    if (io::fsync(fd_) != 0)
        throw FileError("파일을 디스크에 쓰지 못했습니다: " + target_.string() + " (" + reason(errno) + ")");
    if (placing == Placing::Replacing) {
        if (io::rename(temporary_.c_str(), target_.c_str()) != 0)
            throw FileError("파일을 바꾸지 못했습니다: " + target_.string() + " (" + reason(errno) + ")");
    } else if (!placeWithoutReplacing(temporary_, target_)) {
        // The object stays open and unplaced, so the caller may call place() again or drop it,
        // which removes the temporary.
        return false;
    }
    // From here on the destructor no longer unlinks the temporary name, and further write() or
    // place() calls throw.
    placed_ = true;
    ::close(fd_);
    fd_ = -1;
    syncFolder(target_.parent_path());
    return true;
}

void DurableFile::discard() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void syncFolder(const fs::path& folder)
{
    // A bare target such as GER.DBF has an empty parent path, which open() would reject.
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    io::fsync(fd);
    ::close(fd);
}

std::string temporaryOwnerTag()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    std::string tag;
    // Leaving out dots and dashes keeps the tag parseable, since ownerTagOf splits at dots and
    // leftByEndedProcess at the dash. Host st-01.lan with process 42 gives st01lan-42.
    for (const char* c = host; *c && tag.size() < 32; ++c) // a name stays well within 255 bytes
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))
            tag += *c;
    return (tag.empty() ? std::string("host") : tag) + "-" + std::to_string(::getpid());
}

namespace {

// The owner tag of a temporary file's name (".~NAME.host-pid.random"), or nothing.
std::string ownerTagOf(const std::string& name)
{
    const auto last = name.rfind('.');
    if (name.rfind(".~", 0) != 0 || last == std::string::npos || last < 3)
        return {};
    // The tag lies between the last two dots: .~GER.DBF.pc1-42.k3x9 gives pc1-42. In .~GER.k3x9
    // the only earlier dot is the prefix's own, so nothing is returned.
    const auto before = name.rfind('.', last - 1);
    if (before == std::string::npos || before < 2)
        return {};
    return name.substr(before + 1, last - before - 1);
}

// A tag of this machine whose process has ended (the pid may have been given to another
// process since: then its files wait for the next start).
bool leftByEndedProcess(const std::string& tag, const std::string& ownHost)
{
    const auto dash = tag.rfind('-');
    if (dash == std::string::npos || tag.substr(0, dash) != ownHost || dash + 1 == tag.size())
        return false;
    pid_t pid = 0;
    for (std::size_t i = dash + 1; i < tag.size(); ++i) {
        // Checked before multiplying, so pid reaches at most 1,000,000,009 and fits a 32-bit
        // pid_t.
        if (tag[i] < '0' || tag[i] > '9' || pid > 100'000'000)
            return false;
        pid = pid * 10 + (tag[i] - '0');
    }
    // Signal 0 only probes. ESRCH means that no such process exists, while EPERM means one runs
    // under another user, so its file stays. Zero is excluded because kill() would then address
    // the caller's process group.
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

int removeLeftoverTemporaries(const fs::path& folder, bool untaggedToo)
{
    const std::string own = temporaryOwnerTag();
    const std::string ownHost = own.substr(0, own.rfind('-'));
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(".~", 0) != 0 || !it->is_regular_file(ec))
            continue;
        const std::string tag = ownerTagOf(name);
        // A name such as .~GER.DBF.k3x9 yields DBF as its tag; lacking a dash, it counts as
        // untagged.
        const bool tagged = tag.find('-') != std::string::npos;
        if (tagged ? leftByEndedProcess(tag, ownHost) : untaggedToo) {
            if (::unlink(it->path().c_str()) == 0)
                ++removed;
        }
    }
    return removed;
}

} // namespace files
