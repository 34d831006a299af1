/*
 * Loads a label archive and owns what comes out of it. LoadLabel reads the pictures first, then
 * the paper, then the elements, because an element needs the paper's dpi and may refer to a
 * picture. On the way it notes which fields have a flow, for BuildFlowDataSource.
 */
#include "label/document.h"

#include "label/data/flow_source.h"
#include "label/elements/factory.h"

namespace vorlen {

int KDWContext::LoadLabel(platform::ByteView archive) {
    Clear();
    Json::Value paper;
    if (const LoadCode code = ReadLabelArchive(archive, paper, m_images); code != kLoaded) return code;
    const std::optional<PaperRecord> record = ReadPaper(paper);
    if (!record) return kPaperInvalid;
    m_paper.Setup(record->dpi, *record);

    for (const Json::Value& entry : Keys(paper).Items("elements")) {
        std::unique_ptr<KElement> element =
            MakeElement(entry, {record->dpi, m_fontMap, m_images, m_blackAndWhite});
        if (!element) continue;
        if (const TextBinding* binding = element->Binding(); binding && !binding->flowId.empty()) {
            // emplace keeps the first flow id when several elements bind the same field.
            m_dataSourceFlows.emplace(binding->dataSource, binding->flowId);
        }
        m_elements.push_back(std::move(element));
    }
    m_errorText.clear();
    return kLoaded;
}

void KDWContext::Clear() {
    // Elements go first, since they refer to the two picture stores cleared after them.
    m_elements.clear();
    m_blackAndWhite.Clear();
    m_images.clear();
    m_dataSourceFlows.clear();
}

std::optional<std::string> KDWContext::BuildFlowDataSource() const {
    return FlowDataSourceText(m_dataSourceFlows);
}

int KDWContext::Report(int code, std::u16string_view text) {
    m_errorText = text;
    return m_errorCode = code;
}

}  // namespace vorlen
