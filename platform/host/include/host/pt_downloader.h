#pragma once
// The main application's downloader service (interface 59 of module 49 of
// its module registry): tasks that fetch a URL into a folder and report
// their end to a sink.
#include <cstdint>
#include <string>
#include <vector>

class IPTDownloadTask;

// What a download task reports. Every operation but the end has an empty
// default.
class IPTDownloaderTaskSink {
public:
    virtual ~IPTDownloaderTaskSink() = default;
    // result 0: success.
    virtual void OnDownloadFinished(IPTDownloadTask* task, std::uint32_t result) = 0;
    virtual void OnDownloadProgress(IPTDownloadTask* task, std::uint32_t percent) { (void)task, (void)percent; }
    virtual void OnDownloadPaused(IPTDownloadTask* task) { (void)task; }
    virtual int QueryRetryCount(IPTDownloadTask* task) {
        (void)task;
        return 0;
    }
    virtual void OnDownloadStarted(IPTDownloadTask* task) { (void)task; }
    virtual void OnDownloadResumed(IPTDownloadTask* task) { (void)task; }
    virtual void OnDownloadCancelled(IPTDownloadTask* task) { (void)task; }
};

// The downloader's request record: the URL, the destination folder and the
// file name; the rest is the downloader's own.
struct DownloadTaskRequest {
    std::string url;
    std::string destinationFolder;
    std::string fileName;
    std::string checksum;
    std::string userAgent;
    std::vector<std::string> headers;
    std::vector<std::string> mirrors;
    std::uint32_t timeoutSeconds = 0;
    std::uint32_t priority = 0;
};

class IPTDownloadTask {
public:
    virtual ~IPTDownloadTask() = default;
    virtual void SetSink(IPTDownloaderTaskSink* sink) = 0;
    virtual void StartDownload(const DownloadTaskRequest& request) = 0;
};

class IPTDownloader {
public:
    virtual ~IPTDownloader() = default;
    // A new task, or null; the caller hands it back with ReleaseDownloadTask.
    virtual IPTDownloadTask* GenerateDownloadTask(const std::vector<int>& kinds) = 0;
    virtual void ReleaseDownloadTask(IPTDownloadTask* task) = 0;
};
