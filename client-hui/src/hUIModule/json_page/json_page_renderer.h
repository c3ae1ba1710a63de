#pragma once
// JsonPageRenderer: shows a page described in JSON without view code. The
// host loads a page, creates any number of views (all show the current page
// and follow later loads) and receives the action text of every clicked button.
#include <memory>
#include <string>
#include <vector>

#include <hUI/state.h>
#include <hUI/view.h>

#include "hUIModule/json_page/json_page_format.h"

// Implemented by the host.
class IHUIJsonPageActionListener {
public:
    virtual ~IHUIJsonPageActionListener() = default;
    virtual void OnAction(const std::string& action) = 0;
};

class IHUIJsonPageRenderer {
public:
    virtual ~IHUIJsonPageRenderer() = default;
    // Not owned; null allowed. Applies to buttons of views that already exist.
    virtual void SetActionListener(IHUIJsonPageActionListener* listener) = 0;
    // On success shows the page and clears *error; on failure keeps the
    // current page and writes the reason into *error (when given).
    virtual bool LoadPage(const std::string& json, std::string* error) = 0;
    // A new view on the renderer's page; it keeps the page data alive.
    virtual std::shared_ptr<hui::View> CreateView() = 0;
    // Shows no page.
    virtual void Clear() = 0;
};

// Shared by the renderer and its views.
struct JsonPageRendererModel {
    IHUIJsonPageActionListener* actionListener = nullptr;
    // At most one page.
    hui::State<std::vector<json_page::PageSpec>> pages;
};

class JsonPageRenderer : public IHUIJsonPageRenderer {
public:
    JsonPageRenderer();
    ~JsonPageRenderer() override;

    void SetActionListener(IHUIJsonPageActionListener* listener) override;
    bool LoadPage(const std::string& json, std::string* error) override;
    std::shared_ptr<hui::View> CreateView() override;
    void Clear() override;

    std::shared_ptr<JsonPageRendererModel> model;
};

namespace json_page {
// The view of one node and its children; buttons report to the model's
// listener at the time of the click.
hui::View BuildNode(const NodeSpec& node, const std::shared_ptr<JsonPageRendererModel>& model);
}  // namespace json_page
