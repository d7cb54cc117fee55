/*
 * Works out which pictures an ad's view will need and fetches them one at a time before the ad is
 * offered. PicturesToShow picks the addresses and Prepare wraps them in a job that Next walks
 * through, each successful download's callback stepping to the next picture. Pictures already held
 * are passed over. The set of failed servers is shared by the jobs of one AdPreload, so a failure
 * in one job ends later jobs that need that server.
 */
#include "host/AdPreload.h"

#include <algorithm>

#include "host/ADCanvasIconInfo.h"
#include "host/AdLayout.h"
#include "host/AdPictures.h"

namespace host {
namespace {

struct Job {
    std::vector<std::string> pictures;
    size_t next = 0;
    AdPreload::Ready ready;
    // Shared with the AdPreload, so a download that finishes after that object is gone still has a
    // set to write to.
    std::shared_ptr<std::set<std::string>> down;
};

// Each picture is held as it arrives; one that fails ends the job, and later pictures are not asked for.
void Next(const std::shared_ptr<Job>& job) {
    while (job->next < job->pictures.size() && IsHeld(job->pictures[job->next])) ++job->next;
    // An empty list, or one whose pictures are all held, ends here with true and no fetch, before
    // Prepare returns.
    if (job->next == job->pictures.size()) return job->ready(true);
    const std::string url = job->pictures[job->next];
    if (job->down->count(ServerOf(url))) return job->ready(false);
    FetchPicture(url, [job, url](sk::Result<std::vector<uint8_t>> bytes) {
        if (!bytes) {
            job->down->insert(ServerOf(url));
            return job->ready(false);
        }
        HoldPicture(url, std::move(*bytes));
        ++job->next;
        Next(job);
    });
}

}  // namespace

std::vector<std::string> PicturesToShow(const QivNaviteAdData& ad, bool iconView) {
    std::vector<std::string> pictures;
    if (ad.code != 200 || ad.adList.empty()) return pictures;
    const QivNaviteAdItem& item = ad.adList.front();
    const std::string first = item.imgUrlList.empty() ? "" : item.imgUrlList.front();
    auto add = [&](const std::string& url) {
        if (!url.empty() && std::find(pictures.begin(), pictures.end(), url) == pictures.end())
            pictures.push_back(url);
    };
    if (iconView && ad.icon.type == ADCanvasIconInfo::FloatingIcon) {
        add(item.icon.empty() ? first : item.icon);
        return pictures;
    }
    switch (LayoutFor(item.creativeType)) {
        case AdLayout::LargePicture:
        case AdLayout::Video:
        case AdLayout::SmallPicture:
            add(first);
            break;
        case AdLayout::ThreePictures:
            if (iconView)
                add(first);
            else
                for (const std::string& url : item.imgUrlList) add(url);
            break;
        case AdLayout::TextOnly:
            break;
    }
    return pictures;
}

std::string ServerOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    // The search starts past the three characters of "://", whose slashes would otherwise end it;
    // with no path, query or fragment the whole address is returned.
    return url.substr(0, url.find_first_of("/?#", scheme + 3));
}

void AdPreload::Prepare(const std::vector<std::string>& pictures, Ready ready) {
    Next(std::make_shared<Job>(Job{pictures, 0, std::move(ready), down_}));
}

}  // namespace host
