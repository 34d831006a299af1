// The page functions, called by a page in the installed program.
#include "tests/e2e/page_helpers.h"

namespace {

// Checks the functions that the installed program gives a page by running JavaScript in it and
// comparing the results with expected JSON. GoogleTest builds a new fixture, and so launches a
// program, for each test. The rows of one table run against the same page and share its state, so
// many depend on what the rows before them made.
class Bridge : public testing::Test {
protected:
    void SetUp() override {
        program.Launch(program.TestPage());
        // The helpers that the scripts call live in the page, so they can be added only once it
        // has been launched.
        test::AddPageHelpers(program);
    }

    test::Program program;
};

TEST_F(Bridge, AnswersQueriesAndRefusesBadCalls) {
    // In the last row each number is how many arguments a function needs, and it is called with
    // one fewer: PrintLabel with 10, NewClass with none. The filter keeps the names that gave some
    // other answer than the refusal, so an empty list means that all refused. A name whose
    // toString throws counts as an empty one.
    test::ExpectValues(
        program,
        {
            {"Object.keys(window).filter(name => name.startsWith('QZD_')).length", "32"},
            {"QZD_GetClasses('ignored')",
             R"("{\n   \"data\" : [],\n   \"msg\" : \"成功\",\n   \"ret\" : 0\n}\n")"},
            {"call('GetPrinters').data", R"([{"name": "Print to PDF", "desc": ""}])"},
            {"call('GetLanguages').data.length", "15"},
            {"Array.isArray(call('GetMacList').data)", "true"},
            {"said('GetPrintServiceStatus')", R"("-1 未安装打印服务!")"},
            {"said('SysCommand', 'Close')", R"("0 无效命令")"},
            {"said('NewClass', {toString() { throw 1; }})", R"("500 类别名称不能为空！")"},
            {"said('NewClass', 'a\\0b').slice(0, 3)", R"("500")"},
            {"[navigator.language, navigator.userAgent.includes('VorlenBrowser/5.0')]", R"(["zh-CN", true])"},
            {R"(Object.entries({GetUserLabelFile: 2, GetSysLabelFile: 2, NewClass: 1, RenameClass: 2, DeleteClass: 1,
                IsLabelExist: 2, ImportLabel: 4, SaveLabel: 4, DeleteLabel: 2, RenameLabel: 3, MoveLabel: 3,
                CopyLabel: 4, CopySysLabel: 4, PrintLabel: 11, PrintLabelCloud: 17, ColorPicker: 3,
                UploadImage: 1, DeleteImage: 1, ImportExcel: 4, SysCommand: 1, GetFontData: 1,
                StartPrintService: 1, InstallPrintService: 1})
            .filter(([name, needs]) => said(name, ...Array(needs - 1).fill('x')) != '99999 参数不正确'))",
             "[]"},
        });
}

TEST_F(Bridge, TakesALabelAndAPictureThroughTheLibrary) {
    // The program is already running here, so the rows find this label only if the folder is read
    // after the launch. Its content is no archive, which shows that the file comes back as it is.
    test::WriteFile(program.Folder() / "Files/SysLabels/模板/样例.kdwx", "system bytes");
    // thumb takes the first label of the first class that has one, so it suits only rows where
    // that is the label meant.
    program.Run(
        R"(window.labels = () => call('GetUserLabels').data.flatMap(c => c.labels.map(l => `${c.name}/${l.name}`));
                   window.thumb = () => picture(call('GetUserLabels').data.flatMap(c => c.labels)[0].thumb);)");
    const std::string success = R"("0 成功")";
    // The order matters. The label moves to b, is copied back and then deleted from b, which
    // empties b so that it can be deleted too; only c/copy is left after the rename. The refused
    // import must leave the first label's content alone, as the row after it checks. A canvas
    // given no size is 300 by 150.
    test::ExpectValues(
        program,
        {
            {"said('NewClass', '快递 😀')", success},
            {"said('NewClass', 'b')", success},
            {"await ask('SaveLabel', '快递 😀', 'a+b #1', label)", R"([0, "快递 😀/a+b #1"])"},
            {"await ask('ImportLabel', '快递 😀', 'a+b #1', 'AAAA')", R"([500, "标签名称重复！"])"},
            {"call('GetUserLabelFile', '快递 😀', 'a+b #1').data == label", "true"},
            {"await thumb()", "[799, 1199]"},
            {"await picture('https://thumb/user/b/missing')", "[486, 566]"},
            {"said('RenameLabel', '快递 😀', 'a+b #1', '面单')", success},
            {"said('MoveLabel', '快递 😀', '面单', 'b')", success},
            {"said('CopyLabel', 'b', '面单', '快递 😀', 'copy')", success},
            {"said('DeleteLabel', 'b', '面单')", success},
            {"call('IsLabelExist', 'b', '面单').data", "0"},
            {"said('DeleteClass', 'b')", success},
            {"said('RenameClass', '快递 😀', 'c')", success},
            {"[call('GetClasses').data, labels(), await thumb()]",
             R"([[{"name": "c"}], ["c/copy"], [799, 1199]])"},
            {"call('GetSysLabels').data.some(c => c.name == '模板')", "true"},
            {"atob(call('GetSysLabelFile', '模板', '样例').data)", R"("system bytes")"},
            {"[said('CopySysLabel', '模板', '样例', 'c', 'mine'), labels()]",
             R"(["0 成功", ["c/copy", "c/mine"]])"},
            {"await picture(call('UploadImage', document.createElement('canvas').toDataURL()).data[0].FUrl)",
             "[300, 150]"},
            {"call('DeleteImage', call('GetUserImages').data[0].FName).data", "[]"},
        });
    // The file itself must have followed the copy and the renamed class, not just the page's list.
    EXPECT_TRUE(std::filesystem::exists(program.Folder() / "Files/UserLabels/c/copy.kdwx"));
}

TEST_F(Bridge, HandsOverFontsThatThePageMayKeepAndScribbleOn) {
    // The callback is called many times for one request, and code 0 ends it. push returns the new
    // length, which is never 0 here, so the chain goes on to the test of the code.
    program.Run(R"(window.fonts = () => new Promise(done => {
        const calls = [];
        QZD_GetFontData((...values) => calls.push(values) && values[0] == 0 && done(calls));
    });
    window.first = await fonts();)");
    // The replace folds runs of one code: "1 1 -1 -1 0" becomes "1 -1 0". The page then zeroes its
    // first font and asks again; "OTTO", the signature of an OpenType font with CFF outlines,
    // shows that the new answer does not share those bytes.
    test::ExpectValues(
        program, {
                     {"first.map(([code]) => code).join(' ').replace(/(-?1 )\\1+/g, '$1')", R"("1 -1 0")"},
                     {"[first[0][1], first.some(([, name]) => name == 'Arial'), first.at(-1)]",
                      R"(["思源黑体", true, [0, "ok", null]])"},
                     {"Promise.all(first.slice(0, -1).map(([, , bytes]) => new FontFace('f', "
                      "bytes).load())).then(() => 1)",
                      "1"},
                     {"new Uint8Array(first[0][2]).fill(0)[0]", "0"},
                     {"new TextDecoder().decode((await fonts())[0][2].slice(0, 4))", R"("OTTO")"},
                 });
}

TEST_F(Bridge, KeepsOneCallbackForEachAnswerUntilItsFrameGoes) {
    // splice empties the list as it returns it, so each row sees only what was heard since the
    // last call. Passing undefined for the callback selects the default one, which writes to this
    // window's list even when a frame makes the call.
    program.Run(R"(
        window.heard = [];
        window.save = (name, callback = (ret, msg) => heard.push(`${name} heard ${msg}`), from = window) =>
            from.QZD_SaveLabel('c', name, 'AAAA', callback);
        // Answers come in order, so all earlier ones are in after this one.
        window.settled = async () => (await ask('GetFontData'), heard.splice(0));
        QZD_NewClass('c');)");
    // While save 1 waits for its answer, the callback of save 2 is not taken. Save 4 is made
    // inside the callback of 3, after the first settled has sent its request, so its answer needs
    // a second round. A frame that goes takes its own callback along (8), but not the one of the
    // page around it (9).
    test::ExpectValues(
        program,
        {
            {"save('1'), save('2'), await settled()", R"(["1 heard c/1"])"},
            {"save('3', () => { save('4'); throw 1; }), (await settled()).concat(await settled())",
             R"(["4 heard c/4"])"},
            {"save('5', 'no function'), await settled(), save('6'), await settled()", R"(["6 heard c/6"])"},
            {"f = await frame({srcdoc: ''}), save('7', undefined, f.contentWindow), await settled()",
             R"(["7 heard c/7"])"},
            {"save('8', undefined, f.contentWindow), f.remove(), await settled()", "[]"},
            {"f = await frame({srcdoc: '<script></script>'}), save('9'), f.remove(), await settled()",
             R"(["9 heard c/9"])"},
        });
}

TEST_F(Bridge, IsOnlyForFramesOfItsOwnOrigins) {
    const test::HttpServer foreign(
        [](const test::ReceivedRequest& request, test::HttpConnection& connection) {
            // A frame's first document takes over the blank one's window object, and with it this lie.
            const std::string forgery = R"(<body><script>
            const inner = Object.assign(document.createElement('iframe'), {src: '/'});
            document.body.append(inner);
            inner.contentWindow.origin = 'https://designer.tessaly.invalid';</script>)";
            // The target is '*' because the top page has another origin than the sender.
            const std::string report = "<script>top.postMessage(typeof QZD_DeleteLabel, '*')</script>";
            connection.Reply(200, request.Path() == "/forgery" ? forgery : report, "text/html");
        });
    // The listener is set before the frame is added, so that its message cannot be missed.
    program.Run("window.foreign = " + test::Quoted(foreign.Url("")) + R"(;
        window.seenBy = properties => new Promise(done => { onmessage = e => done(e.data); frame(properties); });
        window.report = "<script>top.postMessage(typeof QZD_DeleteLabel, '*')</script>";)");
    // Without allow-same-origin a sandboxed frame has an opaque origin and gets no functions; with
    // it, srcdoc has its parent's origin. The forged frame overwrites only the origin property
    // that scripts see, which must not count.
    test::ExpectValues(
        program,
        {
            {"seenBy({srcdoc: report})", R"("function")"},
            {"typeof (await frame({src: '/own'})).contentWindow.QZD_DeleteLabel", R"("function")"},
            {"seenBy({srcdoc: report, sandbox: 'allow-scripts'})", R"("undefined")"},
            {"seenBy({srcdoc: report, sandbox: 'allow-scripts allow-same-origin'})", R"("function")"},
            {"seenBy({src: foreign})", R"("undefined")"},
            {"seenBy({src: foreign + '/forgery'})", R"("undefined")"},
        });
    program.Trigger("location = foreign");
    // Until the new page is in, the old one would still answer, and it has the function. The
    // address is written out because window.foreign went with the old page.
    program.WaitFor("origin == " + test::Quoted(foreign.Url("")));
    EXPECT_EQ(program.Evaluate("typeof QZD_DeleteLabel"), "undefined");
}

}  // namespace
