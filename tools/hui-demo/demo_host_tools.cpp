#include "demo_host_tools.h"

#include <hUI/environment.h>
#include <hUI/print_escape.h>

namespace hui_demo {

DemoHostTools::DemoHostTools(std::ostream& out) : out_(out) {
    urlsPrinted_ = hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser").size();
}

DemoHostTools::~DemoHostTools() {
    CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
    if (mgr && mgr->GetDelegate() == this) mgr->SetDelegate(nullptr);
}

void DemoHostTools::Attach() {
    if (CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr()) mgr->SetDelegate(this);
}

void DemoHostTools::PrintHelp(std::ostream& out) {
    out << "  panel hosttools the host docks the host-tools panel (its delegate's calls are printed)\n"
           "  nav PAGE        the panel goes to page PAGE (0 main ... 7 recording)\n"
           "  back            press the panel's back button\n";
}

bool DemoHostTools::Execute(const std::string& command, const std::string& rest, hui::MountedTree* tree) {
    if (command == "nav") {
        CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
        int page = 0;
        try {
            std::size_t used = 0;
            page = std::stoi(rest, &used);
            if (used != rest.size()) throw 0;
        } catch (...) {
            out_ << "  nav PAGE: PAGE is a number\n";
            return true;
        }
        if (mgr) mgr->NavigateToPage(page);
        out_ << "  page " << page << ": " << hui::EscapeForPrint(mgr ? mgr->pageTitle.Get() : std::string()) << "\n";
        return true;
    }
    if (command == "back" && rest.empty()) {
        hui::Node* button = nullptr;
        if (tree)
            for (hui::Node* n : tree->FindAll([](const hui::Node& n) {
                     return n.Kind() == "IconButton" && n.PropOr<std::string>("icon", "") == "sp_back_new.svg";
                 }))
                if (n->IsShown()) button = n;
        if (!button || !button->Click()) out_ << "  no back button shown (panel hosttools, then a sub-page)\n";
        return true;
    }
    return false;
}

void DemoHostTools::PrintNew() {
    const auto urls = hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser");
    for (std::size_t i = urlsPrinted_; i < urls.size(); ++i)
        out_ << "  opened in the browser: " << hui::EscapeForPrint(urls[i].args.empty() ? "" : urls[i].args[0]) << "\n";
    urlsPrinted_ = urls.size();
}

void DemoHostTools::OnPageChanged(int page) { out_ << "  panel delegate: page changed to " << page << "\n"; }
void DemoHostTools::RequestClose() { out_ << "  panel delegate: close requested\n"; }
void DemoHostTools::RequestTogglePopOut() { out_ << "  panel delegate: pop-out toggle requested\n"; }

}  // namespace hui_demo
