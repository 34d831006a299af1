"""Plays the web service's cloud print: cloud_service.py <file with an HTTP request> <signing secret>

Prints the reply. Its record holds a serial number that only the service knows, and all that was understood.
"""

import email.parser
import email.policy
import hashlib
import json
import re
import sys
import time
import urllib.parse


def answer(request, secret):
    line, _, message = request.partition(b"\r\n")
    method, target, version = line.decode().split(" ")
    address = urllib.parse.urlsplit(target)
    query = [[urllib.parse.unquote(text) for text in pair.split("=", 1)] for pair in address.query.split("&")]
    values = dict(query)
    if (
        (method, address.path, version) != ("POST", "/WebService.ashx", "HTTP/1.1")
        or [key for key, _ in query] != ["access_token", "method", "nonce", "timestamp", "signature"]
        or values["method"] != "PrintLabel"
        or not re.fullmatch("[0-9A-Za-z]{10}", values["nonce"])
        or abs(int(values["timestamp"]) - time.time()) > 600
    ):
        return {"ret": 400, "msg": "请求不正确"}

    signed = secret + address.path + "".join(key + value for key, value in query[:-1])
    body = message.partition(b"\r\n\r\n")[2]
    if hashlib.md5(signed.encode() + body + secret.encode()).hexdigest().upper() != values["signature"]:
        return {"ret": 401, "msg": "签名不正确"}

    form = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(message)
    if form.defects:
        return {"ret": 400, "msg": "表单不正确"}
    fields = {
        part.get_param("name", header="content-disposition"): part.get_payload(decode=True).decode()
        for part in form.iter_parts()
    }
    record = {"serial": "CLOUD-" + fields["primary_key"], "token": values["access_token"], "form": fields}
    return {"ret": 0, "msg": "", "data": record}


with open(sys.argv[1], "rb") as file:
    json.dump(answer(file.read(), sys.argv[2]), sys.stdout)
