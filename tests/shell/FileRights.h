// Test helper: makes the file permission bits count for a test run as root.
//
// Root passes every read and write check through the capabilities
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, so a read-only file or folder
// stops nothing. While a PermissionBitsApply lives, the calling thread's
// effective set lacks those two, and root meets the permission bits as any
// user would; the destructor raises them again. For another user nothing is
// changed. Active() tells whether the bits now apply (checked on a file of
// mode 0 in a private folder), so that a test can skip where they cannot.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class PermissionBitsApply {
 public:
  PermissionBitsApply() {
    if (geteuid() == 0) {
      header_.version = _LINUX_CAPABILITY_VERSION_3;
      header_.pid = 0;
      if (syscall(SYS_capget, &header_, saved_) != 0) return;
      __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
      lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
      if (syscall(SYS_capset, &header_, lowered) != 0) return;
      dropped_ = true;
    }
    active_ = BitsStopAnUnreadableFile();
  }
  ~PermissionBitsApply() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  PermissionBitsApply(const PermissionBitsApply&) = delete;
  PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

  bool Active() const { return active_; }

 private:
  static bool BitsStopAnUnreadableFile() {
    char folder[] = "/tmp/orlanvis-rights-XXXXXX";
    if (mkdtemp(folder) == nullptr) return false;
    const std::string file = std::string(folder) + "/closed";
    bool stopped = false;
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0);
    if (made >= 0) {
      close(made);
      const int fd = open(file.c_str(), O_RDONLY);
      stopped = fd < 0;
      if (fd >= 0) close(fd);
      unlink(file.c_str());
    }
    rmdir(folder);
    return stopped;
  }

  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
  bool active_ = false;
};
