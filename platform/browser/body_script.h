#pragma once

namespace platform {

// Runs in every frame before the page's own scripts. It turns the body of an intercepted POST into
// bytes and swaps them for a ticket (private_scheme.h says why); other requests are left alone.
constexpr char kBodyScript[] = R"js((isInterceptedPost, deposit, ticketHeader) => {
  const { fetch: plainFetch, Request, Response, URL, Blob, FormData } = window;
  const { open: plainOpen, send: plainSend } = XMLHttpRequest.prototype;

  const isCaught = (method, address) => {
    try {
      return /^post$/i.test(method) && isInterceptedPost(new URL(address, document.baseURI).href);
    } catch {
      return false;
    }
  };

  const postByTicket = async (resource, options) => {
    const request = new Request(resource, options);
    const bytes = await request.arrayBuffer();
    const headers = new Headers(request.headers);
    if (bytes.byteLength) headers.set(ticketHeader(), deposit(bytes));
    return plainFetch(request.url, { method: 'POST', headers, signal: request.signal });
  };

  window.fetch = function fetch(resource, options) {
    return isCaught(options?.method ?? resource?.method, resource?.url ?? resource)
      ? postByTicket(resource, options)
      : plainFetch.apply(this, arguments);
  };

  const caught = new WeakSet();
  XMLHttpRequest.prototype.open = function open(method, address) {
    isCaught(method, address) ? caught.add(this) : caught.delete(this);
    return plainOpen.apply(this, arguments);
  };
  XMLHttpRequest.prototype.send = function send(body) {
    if (!caught.has(this) || body == null) return plainSend.apply(this, arguments);
    const sendBytes = (bytes) => {
      this.setRequestHeader(ticketHeader(), deposit(bytes));
      plainSend.call(this);
    };
    if (body instanceof Blob || body instanceof FormData) {
      new Response(body).arrayBuffer().then(sendBytes);
    } else if (ArrayBuffer.isView(body)) {
      sendBytes(body.buffer.slice(body.byteOffset, body.byteOffset + body.byteLength));
    } else {
      sendBytes(body instanceof ArrayBuffer ? body : new TextEncoder().encode(body).buffer);
    }
  };
})js";

}  // namespace platform
