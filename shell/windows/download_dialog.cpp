#include "shell/windows/download_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/window/wx_text.h"
#include "shell/windows/message_box.h"
#include "shell/windows/progress_bar.h"

CDownloadDlg::CDownloadDlg(wxTopLevelWindow* parent, const ServiceInstaller& installer)
    : wxDialog(parent, wxID_ANY, ToWx(u"下载")),
      m_installer(installer),
      m_status(new wxStaticText(this, wxID_ANY, ToWx(u"正在下载打印服务安装包..."))),
      m_progress(new CProgressCtrlEx(this)) {
    SetIcons(parent->GetIcons());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_status, wxSizerFlags().DoubleBorder());
    column->Add(m_progress, wxSizerFlags().Expand().DoubleHorzBorder());
    column->Add(new wxButton(this, wxID_CANCEL, ToWx(u"取消")), wxSizerFlags().Right().DoubleBorder());
    SetSizerAndFit(column);
    CentreOnParent();

    CallAfter(&CDownloadDlg::StartDownload);
}

void CDownloadDlg::StartDownload() {
    m_progress->SetPos(0);
    try {
        m_download = std::jthread(std::bind_front(&CDownloadDlg::DownloadInstallerThread, this));
    } catch (const std::system_error&) {
        OnDownloadFailed();
    }
}

void CDownloadDlg::DownloadInstallerThread(std::stop_token stop) {
    m_package = m_installer.Download(std::move(stop), [this](int percent) {
        CallAfter([this, percent] { m_progress->SetPos(percent); });
    });
    CallAfter(&CDownloadDlg::OnDownloadEnded);
}

void CDownloadDlg::OnDownloadEnded() {
    if (!IsModal()) return;  // Cancelled in the meantime.
    m_download.join();
    m_package ? OnDownloadDone() : OnDownloadFailed();
}

void CDownloadDlg::OnDownloadDone() {
    MessageBoxes user(this);
    if (!m_installer.Save(*m_package, user)) return EndModal(wxID_CANCEL);
    m_status->SetLabel(ToWx(u"文件下载成功！"));
    EndModal(wxID_OK);
}

void CDownloadDlg::OnDownloadFailed() {
    const auto answer = MessageBoxes(this).Ask(u"文件下载失败，是否重试？", Prompter::Buttons::YesNo);
    answer == Prompter::Answer::Yes ? StartDownload() : EndModal(wxID_CANCEL);
}
